#pragma once

#include "platform/sound/sound_output.h"
#include "platform/ui/component.h"

namespace velkaro {

// Plays one file at a time, alongside the other players.
class SoundPlayer : public Component {
 public:
  SoundPlayer(Screen* screen, const QString& name, SoundOutput& output)
      : Component(screen, name), output_(output) {}

  // Replaces the sound that was playing. Asking again for the same file, without a Stop between,
  // neither restarts nor repeats it.
  void Play(const QString& path);

 private:
  SoundOutput& output_;
  QString path_;
};

}  // namespace velkaro
