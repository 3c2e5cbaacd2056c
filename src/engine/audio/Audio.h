#pragma once

#include "engine/core/Event.h"

class AudioSource;

/// The sound device. Until it is opened, or when there is none, everything behaves the same in silence.
namespace Audio {

/// A source has started its clip, heard or not.
inline Event<const AudioSource&> m_eventPlay;

/// Gives false after one line in the log when there is no device.
bool Open();
/// The engine's end does this.
void Close();

}  // namespace Audio
