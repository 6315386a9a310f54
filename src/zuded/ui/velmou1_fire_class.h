#pragma once
// The fire and smoke class box of the single-zuded window and the labels beside it.

namespace velmo::model {
struct Change;
}

namespace velmo::zuded {

class Tvelmou1_form;

// The window's part of the box's change, after the construction panel's step: the panel again.
// A fire class leaves the window's results as they are.
void CbB_brand_en_rookklasseChange(Tvelmou1_form &form, model::Change &change);
// The box, the country label and the derived class in its colour, from the zuded's record.
void zet_brandklasse_u1(Tvelmou1_form &form);
// Binds the labels' clicks (the construction panel binds the box); once, in the window's constructor.
void install_velmou1_fire_class(Tvelmou1_form &form);

} // namespace velmo::zuded
