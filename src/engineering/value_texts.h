#pragma once
// The value texts of the engineering library (selectivity, laying, voltage level, ...): the rows
// "engineering.value.<key>" of the text catalogue (services/catalogue.h). A text chosen by a
// code is read through the family of its field below, which lists every code that has a text.
#include "services/key_family.h"

#include <QString>
#include <array>
#include <string_view>

namespace velmo::engineering {

// The text of the whole key `key` in `language` (0 Dutch, 1 English, 2 German, 3 French,
// 4 Spanish, 5 the table's sixth column); empty for an unknown or empty key or a language
// without the text.
QString value_text(const QString &key, int language);
// The same in the interface language `taal`.
QString value_text(const QString &key);

namespace value_codes {
using V = std::u16string_view;
inline constexpr V up_to_1[] = {u"0", u"1"};
inline constexpr V up_to_2[] = {u"0", u"1", u"2"};
inline constexpr V up_to_3[] = {u"0", u"1", u"2", u"3"};
inline constexpr V up_to_4[] = {u"0", u"1", u"2", u"3", u"4"};
inline constexpr V up_to_5[] = {u"0", u"1", u"2", u"3", u"4", u"5"};
inline constexpr V up_to_7[] = {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7"};
inline constexpr V one_two[] = {u"1", u"2"};
inline constexpr V one_to_6[] = {u"1", u"2", u"3", u"4", u"5", u"6"};
// Curve 19 has no name.
inline constexpr V inverse_curves[] = {u"1",  u"2",  u"3",  u"4",  u"5",  u"6",  u"7",  u"8",
                                       u"9",  u"10", u"11", u"12", u"13", u"14", u"15", u"16",
                                       u"17", u"18", u"20", u"21", u"22", u"23", u"24"};
inline constexpr V voltage_level_forms[] = {u"UF", u"UA", u"MF", u"LA"};
inline constexpr V starting_circuits[] = {u"10", u"20", u"30", u"35", u"40", u"42", u"43", u"51", u"52", u"66"};
inline constexpr V long_short[] = {u"lang", u"kort"};
inline constexpr V screens[] = {u"0", u"1", u"2", u"20", u"30", u"40", u"50"};
inline constexpr V flexible_codes[] = {u"2", u"5", u"6", u"21"};
inline constexpr V laying_forms[] = {u"0", u"1", u"2"};
inline constexpr V laying_methods[] = {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"20"};
} // namespace value_codes


inline constexpr services::KeyFamily selectivity_texts{u"engineering.value.selektiviteit.%1", value_codes::up_to_5};
inline constexpr services::KeyFamily inverse_curve_texts{u"engineering.value.inverse.%1", value_codes::inverse_curves};
inline constexpr services::KeyFamily voltage_level_texts{u"engineering.value.spanningsniveau.%1.%2",
                                               value_codes::voltage_level_forms, value_codes::up_to_2};
inline constexpr services::KeyFamily starting_circuit_texts{u"engineering.value.aanloop.%1", value_codes::starting_circuits};
inline constexpr services::KeyFamily final_circuit_texts{u"engineering.value.eindgroep.%1.%2", value_codes::long_short,
                                               value_codes::up_to_2};
inline constexpr services::KeyFamily ups_texts{u"engineering.value.ups.%1", value_codes::up_to_3};
inline constexpr services::KeyFamily arc_flash_part_texts{u"engineering.value.vlamboog.%1", value_codes::up_to_3};
inline constexpr services::KeyFamily arc_flash_advice_texts{u"engineering.value.vlamboog.advies.%1", value_codes::up_to_3};
inline constexpr services::KeyFamily transformer_type_texts{u"engineering.value.trafo.%1", value_codes::one_two};
inline constexpr services::KeyFamily screen_texts{u"engineering.value.afgeschermd.%1", value_codes::screens};
inline constexpr services::KeyFamily sheath_texts{u"engineering.value.manteluitvoering.%1", value_codes::up_to_2};
inline constexpr services::KeyFamily sheath_colour_texts{u"engineering.value.mantelkleur.%1", value_codes::up_to_7};
inline constexpr services::KeyFamily configuration_texts{u"engineering.value.configuratie.%1", value_codes::one_to_6};
inline constexpr services::KeyFamily spacing_texts{u"engineering.value.afstand.%1", value_codes::up_to_4};
inline constexpr services::KeyFamily flexible_texts{u"engineering.value.flexibel.%1.%2", value_codes::long_short,
                                          value_codes::flexible_codes};
inline constexpr services::KeyFamily armoured_texts{u"engineering.value.gearmeerd.%1", value_codes::up_to_1};
inline constexpr services::KeyFamily single_core_texts{u"engineering.value.eenaderig.%1", value_codes::up_to_1};
inline constexpr services::KeyFamily outside_earth_texts{u"engineering.value.aarde_buitenlangs.%1", value_codes::one_two};
inline constexpr services::KeyFamily laying_texts{u"engineering.value.legwijze.%1.%2", value_codes::laying_forms,
                                        value_codes::laying_methods};

// Every family above, for the catalogue's own check.
inline constexpr std::array value_text_families{
    selectivity_texts,   inverse_curve_texts,    voltage_level_texts,    starting_circuit_texts,
    final_circuit_texts, ups_texts,              arc_flash_part_texts,   arc_flash_advice_texts,
    transformer_type_texts, screen_texts,        sheath_texts,           sheath_colour_texts,
    configuration_texts, spacing_texts,          flexible_texts,         armoured_texts,
    single_core_texts,   outside_earth_texts,    laying_texts};

} // namespace velmo::engineering
