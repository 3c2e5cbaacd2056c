/*
 * Runs each task in a forked child and brings its result back through memory that both processes
 * share. Run starts children up to the limit, waits for any one to end, collects its slot and
 * refills the free place. A slot is read only after its child has exited with success, so
 * half-written results are never taken.
 */
#include "levels/Workers.h"

#include <cstdio>
#include <map>
#include <memory>
#include <system_error>
#include <thread>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr size_t kBarWidth = 40;
constexpr const char* kWipeLine = "\r\033[K";

[[noreturn]] void ThrowLastError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

std::shared_ptr<std::byte[]> SharedMemory(size_t size) {
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) ThrowLastError("cannot share memory");
    return {static_cast<std::byte*>(memory), [size](std::byte* bytes) { munmap(bytes, size); }};
}

void Redraw(const std::string& line) {
    if (isatty(STDERR_FILENO)) fmt::print(stderr, "{}{}", kWipeLine, line);
}

void ShowProgress(size_t done, size_t count) {
    // The bar's length is rounded down: 3 of 8 gives 15 of 40 signs. When all is done, the empty
    // line wipes it.
    Redraw(done == count
               ? ""
               : fmt::format("[{:<{}}] {} of {}", std::string(kBarWidth * done / count, '#'), kBarWidth, done, count));
}

pid_t Spawn(const std::function<void()>& work) {
    // Output still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) ThrowLastError("cannot start a worker");
    if (child > 0) return child;
    try {
        work();
    } catch (const std::exception& failure) {
        Redraw("");
        fmt::print(stderr, "{}\n", failure.what());
        _exit(EXIT_FAILURE);
    }
    // Ends the child without running the exit handlers and static destructors that it inherited
    // from the parent.
    _exit(EXIT_SUCCESS);
}

}  // namespace

// hardware_concurrency may return 0 when it cannot tell.
Workers::Workers(int jobs) : m_jobs(jobs > 0 ? jobs : std::max(std::thread::hardware_concurrency(), 1u)) {}

void Workers::Run(size_t count, size_t slotSize, const UseSlot& work, const UseSlot& collect) const {
    if (count == 0) return;
    const auto slots = SharedMemory(count * slotSize);
    std::map<pid_t, size_t> running;
    for (size_t next = 0; next < count || !running.empty();) {
        for (; next < count && running.size() < m_jobs; ++next) {
            running[Spawn([&] { work(next, &slots[next * slotSize]); })] = next;
        }

        int status = 0;
        const auto ended = running.extract(wait(&status));
        // A failed wait gives -1, which is no key of the map, so nothing is extracted.
        if (!ended) ThrowLastError("cannot wait for a worker");
        if (status == 0) collect(ended.mapped(), &slots[ended.mapped() * slotSize]);
        // Failed tasks count as done too: 10 started and 4 running make 6.
        ShowProgress(next - running.size(), count);
    }
}
