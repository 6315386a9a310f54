// Conversions of line texts that several older layouts share.
#pragma once

#include <QStringView>
#include <cstdint>

namespace velmo::files {

// The whole number a text starts with (blanks, a sign, digits); 0 for a text without one.
std::int32_t leading_whole(QStringView text);

// The whole number a text starts with, as leading_whole; false when its digits go beyond 32 bits.
bool leading_whole_within(QStringView text, std::int32_t& value);

// The real number a text starts with (blanks, a sign, digits, a decimal point and digits, an
// exponent); 0 for a text without one; false for a value beyond the reals.
bool leading_real(QStringView text, double& value);

// The fire-resistance line of older blocks: TRUE (any case) is 60 minutes, FALSE none, any
// other text the whole number it starts with.
std::int32_t fire_resistance_minutes(QStringView text);

// A real line stored in a whole-number field: the nearest whole number, a half to the even;
// false for a text that is no number or a value beyond 32 bits.
bool whole_from_real(QStringView text, void* element);

// A zuded record's grouping correction of parallel zuded side by side switched off (files before
// 7.4.0 do not keep it).
void grouping_correction_off(void* record);

// A device's limiting code of 2 or more without a setting was the setting itself: the code
// becomes 2 (limiting by a setting) with that setting.
void limiting_setting_from_code(void* record);

}  // namespace velmo::files
