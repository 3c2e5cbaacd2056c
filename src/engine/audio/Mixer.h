#pragma once

class AudioSource;

/// The device's side of the sources: any number of effects and one streamed tune. Closed, it does nothing.
namespace Mixer {

void Play(const AudioSource& source);
void Stop(const AudioSource& source);
void RefreshVolume(const AudioSource& source);

}  // namespace Mixer
