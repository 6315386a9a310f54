#pragma once
// The main menu's country items: they change the country for this run and this project, and
// say which installation standard is now followed.
#include "services/key_family.h"

#include <string_view>

namespace velmo::shell {

class Tvelmomnu_form;

// A country item, by its country code (0, 1, 2, 3, 11, 22, 30, 88, 99).
void kies_land(Tvelmomnu_form &main, int code);

// The message a country item shows, for each country that has one.
inline constexpr std::u16string_view countries_with_notice[] = {u"0",  u"1",  u"2",  u"3", u"11",
                                                                u"22", u"30", u"88", u"99"};
inline constexpr services::KeyFamily country_notices{u"shell.country_notice.%1", countries_with_notice};

} // namespace velmo::shell
