#include "trunk/ui/trunk_dialog_colours.h"

#include "model/program_state.h"
#include "platform/ui/controls.h"
#include "trunk/ui/velmou41_form.h"
#include "trunk/ui/velmou41_half.h"
#include "trunk/ui/velmou42_form.h"

#include "ui_velmou41_form.h"
#include "ui_velmou42_form.h"

namespace velmo::trunk {

namespace {

int kleur_of_standaard(int kleur, int standaard) { return kleur != 0 ? kleur : standaard; }

void kleur_paneel(QWidget *paneel, int kleur)
{
    if (kleur != 0)
        platform::set_colour(paneel, kleur);
}

} // namespace

void set_kleuren_vande_panelen_u41(Tvelmou41_form &form)
{
    const model::ProgramState &g = model::program_state();
    const bool grijs = g.advanced_version_tochgrijs == 1;
    const int allgray = kleur_of_standaard(g.kleur_allgray, g.kleur_allgray_default);
    const auto onderwerp = [&](int kleur, int standaard) { return grijs ? allgray : kleur_of_standaard(kleur, standaard); };
    const int knoppen = kleur_of_standaard(g.kleur_knoppen_panel, g.kleur_knoppen_panel_default);
    for (Helft h : {Helft::trunk, Helft::branch}) {
        Ui::velmou41_half &d = form.helft(h).ui();
        kleur_paneel(d.P_schakeling, onderwerp(g.Kleur_schakeling, g.Kleur_schakeling_default));
        kleur_paneel(d.P_velmo_konstruktie, onderwerp(g.kleur_zlk_constructie, g.kleur_zlk_constructie_default));
        kleur_paneel(d.P_velmo_ligging, onderwerp(g.kleur_zlk_ligging, g.kleur_zlk_ligging_default));
        kleur_paneel(d.P_basis_geg, onderwerp(g.Kleur_basis_geg, g.Kleur_basis_geg_default));
        kleur_paneel(d.P_imexport, knoppen);
    }
    kleur_paneel(form.ui().GB_result, knoppen);
}

void set_kleuren_vande_panelen_u42(Tvelmou42_form &form)
{
    const model::ProgramState &g = model::program_state();
    kleur_paneel(form.ui().P_basis_geg, g.advanced_version_tochgrijs == 1
                                            ? kleur_of_standaard(g.kleur_allgray, g.kleur_allgray_default)
                                            : kleur_of_standaard(g.Kleur_basis_geg, g.Kleur_basis_geg_default));
}

} // namespace velmo::trunk
