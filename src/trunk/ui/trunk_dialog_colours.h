#pragma once
// The panel colours of the trunk's parameter and connection-way dialogs, from the colour
// settings: each topic its own colour (device, construction, laying, base data), all grey with
// the grey option, the parameter-set and result panels in the button colour. A colour the
// settings leave at 0 takes its default. Each dialog applies them as it opens, so a changed
// setting shows at the next opening.
namespace velmo::trunk {

class Tvelmou41_form;
class Tvelmou42_form;

void set_kleuren_vande_panelen_u41(Tvelmou41_form &form);
void set_kleuren_vande_panelen_u42(Tvelmou42_form &form);

} // namespace velmo::trunk
