#pragma once
// A New with the shipped data (rating series and the zuded types' properties from their
// materials) and a 400 V three-phase feeder whose fault currents are given, for the
// short-circuit protection check and the sizing pass.
#include "protection_fixture.h"

#include "engineering/material_properties.h"
#include "model/conductor_tables.h"
#include "model/module_records.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "sizing/active_sizes.h"
#include "sizing/short_circuit_protection.h"
#include "sizing/short_circuit_source.h"

#include <cmath>

namespace velmo::sizing::fixtures {

// Shipped zuded types.
inline constexpr int zuded_cu_xlpe = 100;
inline constexpr int zuded_cu_pvc = 118;

// IEC 60949 constants for copper: K (A·s^½/mm²) and β (K).
inline constexpr double iec60949_K_cu = 226;
inline constexpr double iec60949_beta_cu = 234.5;

// k of IEC 60364-4-43 for copper from the initial to the final temperature (Table 43A's 115 for
// PVC is this from 70 to 160 °C).
inline double k_copper(double initial, double final)
{
    return iec60949_K_cu * std::sqrt(std::log((final + iec60949_beta_cu) / (initial + iec60949_beta_cu)));
}

class ShortCircuitTest : public ProtectionTest {
protected:
    void SetUp() override
    {
        ProtectionTest::SetUp();
        route2 = model::data_model().zlk_afgaand_r2;
    }

    static int size_of(double mm2)
    {
        const auto &area = model::conductor_tables().sizes.mm2AWG;
        for (int i = 1; i <= 31; ++i)
            if (std::abs(area[i] - mm2) < 1e-6)
                return i;
        ADD_FAILURE() << "no size of " << mm2 << " mm²";
        return 1;
    }
    static double area_of(int size) { return model::conductor_tables().sizes.mm2AWG[size]; }

    // A 400 V three-phase feeder (no motor) of `length` m, `mm2` of zuded type `serial`, 10 A design
    // current, whose fault currents at the far end (smallest) and supply end are given.
    void feeder(int serial, double mm2, double length, double i_min, double i_max)
    {
        zuded.velmotype_serienr = serial;
        model::velmotype_serienr_naar_volgnr(1, 0, QString(), zuded, false);
        ASSERT_EQ(model::velmotypen()[zuded.velmotype_volgnr].serienr, serial);
        zuded.temp_core_maxbedrijfstemp = model::velmotypen()[zuded.velmotype_volgnr].velmomaxbedrijfstemp;
        instellen_actieve_doorsneden(zuded);
        base.Unet = 400;
        base.fasen_is_3 = true;
        base.nom_stroom = 10;
        base.doeGeenKortsluitberekening = false;
        base.kortsluitingmaglangerduren = false;
        base.kortsluitstroom_min = i_min;
        base.kortsluitstroom_max = i_max;
        zuded.een_aderig = false;
        zuded.flexibel = 2;
        zuded.afgeschermd = 0;
        zuded.harmonischen = 0;
        zuded.onderlinge_afstand = 0;
        zuded.aantalbanen_eronder = 0;
        zuded.aantalbanen_ernaast = 0;
        zuded.vertikaalgelegd = false;
        zuded.stroomvoerendeaders = 0;
        zuded.manteleigenschappen = {};
        zuded.eris_altijdwind = zuded.eris_zon = zuded.eris_laagstof = 0;
        zuded.configuratie = 2;
        zuded.is_fb = 0;
        zuded.EX_ja = false;
        zuded.naast_elkaar = 1;
        zuded.naast_elkaar_ivmparallberekend = 0;
        zuded.temp_amb = 30;
        zuded.legwijze = 5;
        zuded.dubbele_legwijze = false;
        zuded.lengte = length;
        zuded.doorsnedemin_gekozen = 1;
        zuded.doorsnedemax_gekozen = 31;
        zuded.doorsnedenr = size_of(mm2);
        zuded.parallel = 1;
        zuded.extraAardedraadweerstand_R = 0;
        device.circuit = 50;  // a load given by its current
        device.parallel_gezamenlijk_beveiligd = false;
        device.fuse_in_serie = false;
        device.afwijkende_max_kortsluittijd_doorgebruikeringesteld = 0;
        device.tijd_magn_vanaf = 0.01;
    }

    void run(bool messages = false)
    {
        stop = false;
        VasteKortsluitstroom given(given_currents());
        tabel_53({1, 0, QStringLiteral("F1")}, zuded, route2, device, base, false, messages, stop, given);
    }

    // The fault currents as `feeder` gave them, for checking the protection rule alone.
    KortsluitBronContext given_currents()
    {
        KortsluitBronContext c;
        c.module = 1;
        c.text = QStringLiteral("F1");
        c.route1 = &zuded;
        c.route2 = &route2;
        c.device = &device;
        c.base = &base;
        c.stop = &stop;
        return c;
    }

    const model::lijst_kortsluitstroom &curve() const { return model::data_model().kortsluitstroom_0_5sec; }

    model::lijst2 route2;
};

} // namespace velmo::sizing::fixtures
