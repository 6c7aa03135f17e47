/*
 * Plays a file unless that same file is already started.
 */
#include "platform/ui/sound_player.h"

namespace velkaro {

void SoundPlayer::Play(const QString& path) {
  if (IsStarted() && path == path_) return;
  path_ = path;
  Begin(output_.Play(path));
}

}  // namespace velkaro
