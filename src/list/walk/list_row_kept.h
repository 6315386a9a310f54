// What reading a row keeps of the records it had: the results of earlier walks. Everything else
// the reading takes from the row's parameter set and cells, so these fields and the cells are
// all of a row's own records that a walk reads.
#pragma once

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

#include <array>
#include <cstring>

namespace velmo::list {

struct VorigeUitkomst {
    double kW, nom_stroom, cosphi;
    decltype(model::lijst1::Unet) Unet;
    decltype(model::lijst1::fasen_is_3) fasen_is_3;
    decltype(model::lijst1::acdc_is_ac) acdc_is_ac;
    decltype(model::lijst1::kortsluitstroom_max) kortsluitstroom_max;
    decltype(model::lijst1::kortsluitstroom_min) kortsluitstroom_min;
    // Its two operations behind a station whose generators can feed alone, printed for the row.
    decltype(model::lijst1::kortsluitstroom_min_trafozijde) kortsluitstroom_min_trafozijde;
    decltype(model::lijst1::kortsluitstroom_min_generatoren) kortsluitstroom_min_generatoren;
    decltype(model::lijst1::kortsluitstroom_piek) kortsluitstroom_piek;
    decltype(model::lijst1::asymmetrie) asymmetrie;
    decltype(model::lijst5::circuit) circuit;
    decltype(model::lijst5::zekering) zekering;
    decltype(model::lijst5::fuse_plus) fuse_plus;
    decltype(model::lijst5::veiligheidtype_volgnr) veiligheidtype_volgnr;
    decltype(model::lijst5::zekering) zekering_r2;
    decltype(model::lijst5::veiligheidtype_volgnr) veiligheidtype_volgnr_r2;
    decltype(model::lijst2::doorsnedenr) doorsnedenr;
    decltype(model::lijst2::parallel) parallel;
    decltype(model::lijst2::harmonischen) harmonischen;
    decltype(model::lijst2::zlk_R) zlk_R;
    decltype(model::lijst2::zlk_XL) zlk_XL;
    decltype(model::lijst2::du_over_velmo) du_over_velmo;
    // The drop in front of it from the list's origin, which the export and a handover read.
    decltype(model::lijst2::du_over_extravelmo) du_over_extravelmo;
    // The device's tripping values: a board's feeding row is sized in an early pass and only
    // read by the later walks, and the report prints these from its records.
    decltype(model::lijst5::I2) I2;
    decltype(model::lijst5::I2_div_145) I2_div_145;
    decltype(model::lijst5::Ikafschakel) Ikafschakel;
    // The earth-fault current and the capacity's correction factors, which the export and the
    // drop overview print from the records of a row the later walks only read.
    decltype(model::lijst1::kortsluitstroom_foutstroom) kortsluitstroom_foutstroom;
    // The time the device was allowed, which the inspection list reads its trip current at.
    decltype(model::lijst5::aanraak_veilig_toegestanetijd_berekend) toegestane_tijd;
    // The final circuit the sizing held the row to (its load decides it where the set leaves it
    // open), which its handover and its page take; a row not sized keeps its set's.
    decltype(model::lijst5::is_eindgroep) is_eindgroep;
    decltype(model::lijst5::is_eindgroep_opgegeven) is_eindgroep_opgegeven;
    static constexpr std::array factor_velden = {
        &model::lijst2::f_grondweerstand, &model::lijst2::f_gronddiepte,        &model::lijst2::f_omgevingstemp,
        &model::lijst2::f_naastelkaar,    &model::lijst2::f_grond_intermitterend, &model::lijst2::f_isboegschroef,
        &model::lijst2::f_schip_intermittend, &model::lijst2::f_mantelinvloed, &model::lijst2::f_harmonischen,
        &model::lijst2::f_afscherming,    &model::lijst2::f_eris_windzonstof};
    std::array<double, factor_velden.size()> factoren;
    // The criterion that decided the size: a row the later walks only read keeps it for its
    // handover to the single zuded (a sizing clears it before its search). Not compared: it
    // follows from the fields above.
    model::lijst202 kriteriumgrens;

    static VorigeUitkomst van(const model::lijst1 &basis, const model::lijst2 &zlk, const model::lijst5 &schakeling,
                              const model::lijst5 &schakeling_r2)
    {
        VorigeUitkomst v{basis.kW, basis.nom_stroom, basis.cosphi, basis.Unet, basis.fasen_is_3, basis.acdc_is_ac,
                basis.kortsluitstroom_max, basis.kortsluitstroom_min, basis.kortsluitstroom_min_trafozijde,
                basis.kortsluitstroom_min_generatoren, basis.kortsluitstroom_piek, basis.asymmetrie,
                schakeling.circuit, schakeling.zekering, schakeling.fuse_plus, schakeling.veiligheidtype_volgnr,
                schakeling_r2.zekering, schakeling_r2.veiligheidtype_volgnr, zlk.doorsnedenr, zlk.parallel,
                zlk.harmonischen, zlk.zlk_R, zlk.zlk_XL, zlk.du_over_velmo, zlk.du_over_extravelmo, schakeling.I2, schakeling.I2_div_145,
                schakeling.Ikafschakel, basis.kortsluitstroom_foutstroom,
                          schakeling.aanraak_veilig_toegestanetijd_berekend, schakeling.is_eindgroep,
                          schakeling.is_eindgroep_opgegeven, {}, zlk.kriteriumgrens};
        for (std::size_t i = 0; i < factor_velden.size(); ++i)
            v.factoren[i] = zlk.*factor_velden[i];
        return v;
    }
    // Field by field, bit for bit: a 0 and a -0 differ, as they may in what a walk makes of them.
    bool zelfde(const VorigeUitkomst &o) const
    {
        const auto z = [](const auto &a, const auto &b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        return z(kW, o.kW) && z(nom_stroom, o.nom_stroom) && z(cosphi, o.cosphi) && z(Unet, o.Unet)
            && z(fasen_is_3, o.fasen_is_3) && z(acdc_is_ac, o.acdc_is_ac) && z(kortsluitstroom_max, o.kortsluitstroom_max)
            && z(kortsluitstroom_min, o.kortsluitstroom_min)
            && z(kortsluitstroom_min_trafozijde, o.kortsluitstroom_min_trafozijde)
            && z(kortsluitstroom_min_generatoren, o.kortsluitstroom_min_generatoren)
            && z(kortsluitstroom_piek, o.kortsluitstroom_piek)
            && z(asymmetrie, o.asymmetrie) && z(circuit, o.circuit) && z(zekering, o.zekering) && z(fuse_plus, o.fuse_plus)
            && z(veiligheidtype_volgnr, o.veiligheidtype_volgnr) && z(zekering_r2, o.zekering_r2)
            && z(veiligheidtype_volgnr_r2, o.veiligheidtype_volgnr_r2) && z(doorsnedenr, o.doorsnedenr)
            && z(parallel, o.parallel) && z(harmonischen, o.harmonischen) && z(zlk_R, o.zlk_R) && z(zlk_XL, o.zlk_XL)
            && z(du_over_velmo, o.du_over_velmo) && z(du_over_extravelmo, o.du_over_extravelmo) && z(I2, o.I2) && z(I2_div_145, o.I2_div_145)
            && z(Ikafschakel, o.Ikafschakel) && z(kortsluitstroom_foutstroom, o.kortsluitstroom_foutstroom)
            && z(toegestane_tijd, o.toegestane_tijd) && z(is_eindgroep, o.is_eindgroep)
            && z(is_eindgroep_opgegeven, o.is_eindgroep_opgegeven)
            && z(factoren, o.factoren);
    }
    void terugzetten(model::lijst1 &basis, model::lijst2 &zlk, model::lijst5 &schakeling, model::lijst5 &schakeling_r2) const
    {
        basis.kW = kW;
        basis.nom_stroom = nom_stroom;
        basis.cosphi = cosphi;
        basis.Unet = Unet;
        basis.fasen_is_3 = fasen_is_3;
        basis.acdc_is_ac = acdc_is_ac;
        basis.kortsluitstroom_max = kortsluitstroom_max;
        basis.kortsluitstroom_min = kortsluitstroom_min;
        basis.kortsluitstroom_min_trafozijde = kortsluitstroom_min_trafozijde;
        basis.kortsluitstroom_min_generatoren = kortsluitstroom_min_generatoren;
        basis.kortsluitstroom_piek = kortsluitstroom_piek;
        basis.asymmetrie = asymmetrie;
        schakeling.circuit = circuit;
        schakeling.zekering = zekering;
        schakeling.fuse_plus = fuse_plus;
        schakeling.veiligheidtype_volgnr = veiligheidtype_volgnr;
        schakeling_r2.zekering = zekering_r2;
        schakeling_r2.veiligheidtype_volgnr = veiligheidtype_volgnr_r2;
        zlk.doorsnedenr = doorsnedenr;
        zlk.parallel = parallel;
        zlk.harmonischen = harmonischen;
        zlk.zlk_R = zlk_R;
        zlk.zlk_XL = zlk_XL;
        zlk.du_over_velmo = du_over_velmo;
        zlk.du_over_extravelmo = du_over_extravelmo;
        schakeling.I2 = I2;
        schakeling.I2_div_145 = I2_div_145;
        schakeling.Ikafschakel = Ikafschakel;
        basis.kortsluitstroom_foutstroom = kortsluitstroom_foutstroom;
        schakeling.aanraak_veilig_toegestanetijd_berekend = toegestane_tijd;
        if (doorsnedenr >= 1) {
            schakeling.is_eindgroep = is_eindgroep;
            schakeling.is_eindgroep_opgegeven = is_eindgroep_opgegeven;
        }
        for (std::size_t i = 0; i < factor_velden.size(); ++i)
            zlk.*factor_velden[i] = factoren[i];
        zlk.kriteriumgrens = kriteriumgrens;
    }
};

}  // namespace velmo::list
