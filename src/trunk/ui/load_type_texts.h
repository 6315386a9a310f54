#pragma once
// The texts of the load types a trunk window offers in a branch's list, and of the load kinds of
// the two-part trunk window: catalogue rows chosen by the item's position in the list.
#include "services/key_family.h"

#include <array>
#include <string_view>

namespace velmo::trunk {

namespace load_type_positions {
using V = std::u16string_view;
inline constexpr V up_to_3[] = {u"0", u"1", u"2", u"3"};
inline constexpr V up_to_5[] = {u"0", u"1", u"2", u"3", u"4", u"5"};
inline constexpr V up_to_6[] = {u"0", u"1", u"2", u"3", u"4", u"5", u"6"};
} // namespace load_type_positions

// The AC trunk's load types; the last, the sub-trunk, is the DC trunk's too.
inline constexpr services::KeyFamily ac_load_type_texts{u"trunk.velmou4.lasttype.%1", load_type_positions::up_to_6};
inline constexpr services::KeyFamily dc_load_type_texts{u"trunk.velmou2.lasttype.%1", load_type_positions::up_to_5};
inline constexpr services::KeyFamily load_kind_texts{u"trunk.velmou41.belastingtype.%1", load_type_positions::up_to_3};

// Every family above, for the catalogue's own check.
inline constexpr std::array load_type_text_families{ac_load_type_texts, dc_load_type_texts, load_kind_texts};

} // namespace velmo::trunk
