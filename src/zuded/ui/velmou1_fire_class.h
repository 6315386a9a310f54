#pragma once
// The fire and smoke class box of the single-zuded window and the labels beside it.

namespace velmo::zuded {

class Tvelmou1_form;

// The box's change: a class set directly (with the print question), or the top entry, which
// asks for the country and opens its dialog; then the brittle-sheath tip and the panel again.
void CbB_brand_en_rookklasseChange(Tvelmou1_form &form);
// The box, the country label and the derived class in its colour, from the zuded's record.
void zet_brandklasse_u1(Tvelmou1_form &form);
// Binds the box and the labels' clicks; once, in the window's constructor.
void install_velmou1_fire_class(Tvelmou1_form &form);

} // namespace velmo::zuded
