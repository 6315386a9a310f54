#pragma once
// Stations of equal transformers for the tests of what their coupled circuits take.
#include "model/data_model.h"
#include "model/project_globals.h"

namespace velmo::test {

// Equal 1000 kVA, 6 % transformers, each unit with its own transformer zuded of 1 m and no busbar
// length, so that two units with one out of service are, for the smallest currents, the station
// of one.
inline void equal_units_station(int units, int choice)
{
    model::DataModel &m = model::data_model();
    m.rail.kVA_trafo = 1000;
    m.rail.Uk_trafo = 6;
    m.rail.aantal_trafos = units;
    m.rail.trafovelmo_berekenen_per_een_trafo = true;
    m.rail.rail_lengte = 0;
    m.rail.bedrijf_met_minder_trafos = choice;
    m.zlk_trafo.lengte = 1;
    m.basis_geg_trafo.kW = 0.8 * 1000 * units * m.basis_geg_trafo.cosphi;
    model::project_globals().trafoform_trafo_is_actief = 1;
}

// Two 630 kVA, 4 % units with 6.5 kW losses, as given, behind a 10 kV network of 500 MVA (250 MVA
// at its smallest, R/X 0.1), loaded at 80 %; the rest as the New has it.
inline void two_630_kva_units_on_10_kv()
{
    model::DataModel &m = model::data_model();
    m.rail.trafoimpedantie_door_programma_berekend = false;
    m.rail.netvermogen_mva_max = 500;
    m.rail.netvermogen_mva_min = 250;
    m.basis_geg_MS.Unet = 10000;
    m.basis_geg_MS.RX = 0.1;
    m.basis_geg_MS.RX_is_standaard = false;
    m.rail.kVA_trafo = 630;
    m.rail.Uk_trafo = 4;
    m.rail.Kortsluitverlies_trafo = 6500;
    m.rail.aantal_trafos = 2;
    m.basis_geg_trafo.kW = 0.8 * 630 * 2 * m.basis_geg_trafo.cosphi;
}

} // namespace velmo::test
