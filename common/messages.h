#pragma once

#include "common/context.h"
#include "common/question_bank.h"

namespace velkaro {

inline constexpr const char* kMessageBoxTitle = "Velkaro - الإصدار الثاني";

inline void ShowMessage(const Context& context, const QString& text) {
  context.dialogs.Tell(kMessageBoxTitle, text);
}

// Runs steps that use the question bank. If the bank fails them, tells the host why and gives
// false.
template <typename Steps>
bool TryBank(const Context& context, Steps steps) {
  try {
    steps();
    return true;
  } catch (const BankError& error) {
    ShowMessage(context, error.what());
    return false;
  }
}

}  // namespace velkaro
