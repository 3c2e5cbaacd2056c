// The yardstick for the game's start: SDL alone opens a window, presents one frame, and says so in the given file.
#include <cstdio>

#include <SDL.h>

int main(int argc, char** argv) {
    constexpr int kWidth = 720;
    constexpr int kHeight = 1280;
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return EXIT_FAILURE;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);

    std::FILE* log = std::fopen(argv[1], "w");
    if (!log) return EXIT_FAILURE;
    std::fputs("First frame shown\n", log);
    std::fclose(log);
    SDL_Quit();
}
