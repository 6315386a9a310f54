#pragma once
// The conductor classes the user chooses from, in the order they are offered: class 1 or 2,
// class 2/5 super-stranded, class 5 and class 6, as the codes of a zuded's `flexibel`.
namespace velmo::dialogs {

inline constexpr int conductor_class_codes[] = {2, 21, 5, 6};
inline constexpr int conductor_class_count = 4;

} // namespace velmo::dialogs
