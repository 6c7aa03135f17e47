#pragma once

#include "common/context.h"
#include "platform/ui/sound_player.h"

namespace velkaro {

// Every sound is a file beside the program, where a host can replace it with a recording.
inline void PlaySound(const Context& context, SoundPlayer& player, const QString& file) {
  player.Play(context.folder.filePath(file));
}

}  // namespace velkaro
