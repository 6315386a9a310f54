#pragma once
// A New project from the shipped data (type lists, velmo.def, size tables), made once per test
// program; each test starts from copies of the single zuded's records of that New.
#include "engineering/material_properties.h"
#include "engineering/new_project_steps.h"
#include "model/conductor_tables.h"
#include "model/data_folders.h"
#include "model/data_model.h"
#include "model/initialize_variables.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/language.h"
#include "services/settings_access.h"
#include "sizing/active_sizes.h"

#include <cmath>
#include "support/scripted.h"
#include "support/shipped_new_project.h"

#include <gtest/gtest.h>

namespace velmo::sizing {

// Serial numbers of shipped zuded types: copper and aluminium conductors with XLPE (90 °C).
inline constexpr int cu_xlpe = 100;
inline constexpr int al_xlpe = 102;

// The state of the shipped New; the New itself is made once per test program.
inline bool shipped_new_project() { return test::use_shipped_new_project(); }

class SizingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shipped_new_project());
        services::taal = 1;
        const model::DataModel &m = model::data_model();
        base = m.basis_geg_afgaand;
        zuded = m.zlk_afgaand;
        route2 = m.zlk_afgaand_r2;
        device = m.schakeling_afgaand;
    }

    // The zuded gets the type with serial number `serial` and the active size series for it.
    void use_type(int serial)
    {
        zuded.velmotype_serienr = serial;
        model::velmotype_serienr_naar_volgnr(1, 0, QString(), zuded, false);
        ASSERT_EQ(model::velmotypen()[zuded.velmotype_volgnr].serienr, serial);
        zuded.temp_core_maxbedrijfstemp = model::velmotypen()[zuded.velmotype_volgnr].velmomaxbedrijfstemp;
        instellen_actieve_doorsneden(zuded);
    }

    // A three-phase 400 V 50 Hz circuit with a multi-core zuded alone in 30 °C air.
    // The size index of `mm2` in the active series (0 when it holds none).
    static int size_of(double mm2)
    {
        const auto &area = model::conductor_tables().sizes.mm2AWG;
        for (int i = 1; i <= 31; ++i)
            if (std::abs(area[i] - mm2) < 1e-6)
                return i;
        return 0;
    }
    // A fresh circuit of zuded type `serial` in the ground at 20 °C and 2.5 K·m/W, the reference
    // of the tables' columns D1 and D2: three-phase, or single-phase for two loaded conductors.
    void in_the_ground(int serial, bool three_loaded, bool in_duct)
    {
        fresh_circuit(serial, three_loaded, 6, 1);
        zuded.temp_amb = 20;
        zuded.grondweerstand_d = 2.5;
        zuded.grondvelmo_is_in_buis = in_duct;
    }
    // A fresh circuit of zuded type `serial` laid by `method` in `configuration`, alone in 30 °C
    // air: three-phase, or single-phase for two loaded conductors.
    void fresh_circuit(int serial, bool three_loaded, int method, int configuration)
    {
        SetUp();
        plain_three_phase_circuit();
        use_type(serial);
        if (!three_loaded) {
            base.fasen_is_3 = false;
            base.Unet = 230;
        }
        zuded.legwijze = method;
        zuded.configuratie = configuration;
    }
    void plain_three_phase_circuit()
    {
        base.Unet = 400;
        base.freq = 50;
        base.fasen_is_3 = true;
        base.acdc_is_ac = true;
        zuded.een_aderig = false;
        zuded.flexibel = 2;
        zuded.afgeschermd = 0;
        zuded.harmonischen = 0;
        zuded.naast_elkaar = 1;
        zuded.naast_elkaar_ivmparallberekend = 0;
        zuded.onderlinge_afstand = 0;
        zuded.aantalbanen_eronder = 0;
        zuded.aantalbanen_ernaast = 0;
        zuded.vertikaalgelegd = false;
        zuded.stroomvoerendeaders = 0;
        zuded.temp_amb = 30;
        zuded.EX_ja = false;
        zuded.manteleigenschappen = {};
        zuded.eris_altijdwind = zuded.eris_zon = zuded.eris_laagstof = 0;
        zuded.doorsnedemin_gekozen = 1;
        zuded.doorsnedemax_gekozen = 31;
        zuded.doorsnedenr = 1;
        zuded.parallel = 0;
        zuded.legwijze = 5;
        zuded.configuratie = 2;
        zuded.dubbele_legwijze = false;
        zuded.is_fb = 0;
        device.circuit = 1;
    }

    model::lijst1 base;
    model::lijst2 zuded, route2;
    model::lijst5 device;
};

} // namespace velmo::sizing
