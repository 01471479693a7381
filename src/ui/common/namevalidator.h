#pragma once

#include <QValidator>

namespace ui {

// Keeps a player's name to what the settings file can hold: one line, at most 20 characters,
// only characters that Windows-1251 has. Characters that cannot be stored are dropped as they
// are typed or pasted.
class NameValidator : public QValidator {
  public:
    static constexpr int kMaxLength = 20;
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace ui
