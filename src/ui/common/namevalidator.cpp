/*
 * Cleans the input in place and answers Acceptable every time, so an edit is corrected and not
 * refused.
 */
#include "namevalidator.h"

#include "files/cp1251.h"

namespace ui {

QValidator::State NameValidator::validate(QString& input, int& pos) const
{
    QString kept;
    kept.reserve(input.size());
    int newPos = pos;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (files::cp1251CanHold(QString(c))) {
            kept.append(c);
        } else if (i < pos) {
            // With "a☃b" and the cursor at 3, dropping the snowman moves the cursor to 2.
            --newPos;
        }
    }
    if (kept.size() > kMaxLength) {
        kept.truncate(kMaxLength);
    }
    input = kept;
    pos = std::min<int>(newPos, input.size());
    return Acceptable;
}

} // namespace ui
