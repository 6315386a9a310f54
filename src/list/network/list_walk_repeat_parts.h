// What the board walk skip (list_walk_repeat) and the output walks' taken sizings
// (list_output_walk_repeat) share: their switches and check, records compared and laid out
// through their field tables, the short-circuit working curve a walk writes, and a walk's input
// beside its rows. For those two only.
#pragma once

#include "list/walk/list_curve_points.h"
#include "list/walk/list_row_records.h"
#include "list/walk/list_row_steps.h"
#include "list/walk/list_walk.h"
#include "model/data_model.h"
#include "model/field_descriptor.h"
#include "model/program_state.h"
#include "model/record_fields.h"
#include "services/language.h"

#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace velmo::list::herhaling {

// The switches: the skip, the output walks' taken sizings (only with the skip), the check.
bool replay_staat_aan();
bool uitvoer_staat_aan();
bool controle_staat_aan();
// A difference the check found: to the installed handler, or the program stops with it.
void afwijking(const QString &wat);
// Counted for `walk_herhaling_telling`.
void uitvoer_geteld();
void maat_geteld();
void maat_gecontroleerd_geteld();
// Every notice flag's every element, in order.
void meldingen_lezen(std::vector<int> &waarden);

template <class T>
bool zelfde_bits(const T &a, const T &b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Where a record's texts lie and the runs of bytes between them that its fields fill (padding
// left out), from its field table, once per record type.
struct Indeling {
    std::vector<std::pair<std::size_t, std::size_t>> stukken;  // offset, length
    std::vector<std::size_t> teksten;                           // offsets of the QStrings
};

inline void indelen(const model::RecordDescriptor &d, const char *rec, std::size_t basis, Indeling &uit)
{
    for (const model::FieldDescriptor &f : d.fields) {
        const int n = f.element_count();
        const auto *eerste = static_cast<const char *>(f.first_element(const_cast<char *>(rec)));
        const std::size_t plek = basis + std::size_t(eerste - rec);
        if (f.type == model::FieldType::Text || f.type == model::FieldType::ShortText) {
            for (int i = 0; i < n; ++i)
                uit.teksten.push_back(plek + std::size_t(i) * f.element_size);
        } else if (f.type == model::FieldType::Record) {
            for (int i = 0; i < n; ++i)
                indelen(f.nested(), eerste + std::size_t(i) * f.element_size, plek + std::size_t(i) * f.element_size, uit);
        } else {
            uit.stukken.emplace_back(plek, f.element_size * std::size_t(n));
        }
    }
}

template <class R>
const Indeling &indeling()
{
    static const Indeling i = [] {
        Indeling uit;
        const auto record = std::make_unique<R>();
        indelen(model::describe<R>(), reinterpret_cast<const char *>(record.get()), 0, uit);
        std::sort(uit.stukken.begin(), uit.stukken.end());
        std::vector<std::pair<std::size_t, std::size_t>> samen;
        for (const auto &stuk : uit.stukken) {
            if (!samen.empty() && samen.back().first + samen.back().second == stuk.first)
                samen.back().second += stuk.second;
            else
                samen.push_back(stuk);
        }
        uit.stukken = std::move(samen);
        return uit;
    }();
    return i;
}

// Two records the same in every field, numbers bit for bit and texts by value, as their field
// tables compare them, but over the runs of bytes the fields fill: the skip and the output walks
// compare records hundreds of times a run, where going field by field cost a tenth of what they save.
template <class R>
bool zelfde(const R &a, const R &b)
{
    const Indeling &in = indeling<R>();
    const auto *x = reinterpret_cast<const char *>(&a);
    const auto *y = reinterpret_cast<const char *>(&b);
    for (const auto &[plek, lengte] : in.stukken)
        if (std::memcmp(x + plek, y + plek, lengte) != 0)
            return false;
    for (const std::size_t plek : in.teksten)
        if (*reinterpret_cast<const QString *>(x + plek) != *reinterpret_cast<const QString *>(y + plek))
            return false;
    return true;
}

// A row's or a parameter set's five records, kept to compare with what they hold later.
struct RecordsVijf : RijRecords {
    void nemen(const model::lijst1 &b, const model::lijst2 &z, const model::lijst2 &z2, const model::lijst5 &sch,
               const model::lijst5 &sch2)
    {
        basis = b;
        zlk = z;
        zlk_r2 = z2;
        schakeling = sch;
        schakeling_r2 = sch2;
    }
    void van_rij(int r) { records_kopieren(*this, records_van_rij_gelezen(r)); }
    void van_paramset(int p)
    {
        const model::DataModel &dm = std::as_const(model::data_model());
        nemen(dm.basis_geg_paramset[p], dm.zlk_paramset[p], dm.zlk_paramset_r2[p], dm.schakeling_paramset[p],
              dm.schakeling_paramset_r2[p]);
    }

    bool zelfde_als(const RecordsVijf &o) const
    {
        return zelfde(basis, o.basis) && zelfde(zlk, o.zlk) && zelfde(zlk_r2, o.zlk_r2)
            && zelfde(schakeling, o.schakeling) && zelfde(schakeling_r2, o.schakeling_r2);
    }
};

// The short-circuit working curve: a row's sizing writes the points it takes and reads none it
// did not write (the pool's rows start from any curve), so a walk leaves each point as its last
// row wrote it, or as it found it. Which points a walk writes is seen by filling the curve with a
// value no calculation makes before it walks, and putting back what it left so.
struct Curve {
    static constexpr int punten = curve_punten;
    std::array<double, punten> stroom{}, tijd{};
    std::array<bool, punten> stroom_geschreven{}, tijd_geschreven{};

    static constexpr std::uint64_t ongeschreven_bits = curve_ongeschreven_bits;
    static bool ongeschreven(double v) { return curve_punt_ongeschreven(v); }

    // Before the walk: the curve kept, and filled.
    static Curve vullen()
    {
        model::lijst_kortsluitstroom &k = model::data_model().kortsluitstroom_0_5sec;
        Curve c;
        for (int p = 0; p < punten; ++p) {
            c.stroom[std::size_t(p)] = k.stroom[p];
            c.tijd[std::size_t(p)] = k.tijd[p];
            k.stroom[p] = k.tijd[p] = std::bit_cast<double>(ongeschreven_bits);
        }
        return c;
    }
    // After it: the points it wrote taken, the others put back.
    void na_de_walk()
    {
        model::lijst_kortsluitstroom &k = model::data_model().kortsluitstroom_0_5sec;
        for (int p = 0; p < punten; ++p) {
            const std::size_t i = std::size_t(p);
            stroom_geschreven[i] = !ongeschreven(k.stroom[p]);
            tijd_geschreven[i] = !ongeschreven(k.tijd[p]);
            if (stroom_geschreven[i])
                stroom[i] = k.stroom[p];
            else
                k.stroom[p] = stroom[i];
            if (tijd_geschreven[i])
                tijd[i] = k.tijd[p];
            else
                k.tijd[p] = tijd[i];
        }
    }
    // The points the walk wrote, on the curve as it stands.
    void zetten() const
    {
        model::lijst_kortsluitstroom &k = model::data_model().kortsluitstroom_0_5sec;
        for (int p = 0; p < punten; ++p) {
            if (stroom_geschreven[std::size_t(p)])
                k.stroom[p] = stroom[std::size_t(p)];
            if (tijd_geschreven[std::size_t(p)])
                k.tijd[p] = tijd[std::size_t(p)];
        }
    }
    // The curve as it stands is the one `voor` would become.
    bool zelfde_na(const model::lijst_kortsluitstroom &voor) const
    {
        const model::lijst_kortsluitstroom &k = std::as_const(model::data_model()).kortsluitstroom_0_5sec;
        for (int p = 0; p < punten; ++p) {
            const std::size_t i = std::size_t(p);
            if (!zelfde_bits(k.stroom[p], stroom_geschreven[i] ? stroom[i] : voor.stroom[p])
                || !zelfde_bits(k.tijd[p], tijd_geschreven[i] ? tijd[i] : voor.tijd[p]))
                return false;
        }
        return true;
    }
};


struct Paramset {
    int p = 0;
    RecordsVijf records;
};


// The walk's own parameters and the records beside the rows it reads.
struct WalkInvoer {
    int modus = 0;
    std::array<double, 12> waarden{};
    std::array<bool, 8> vlaggen{};
    // The boards' supply rows' own pairs, in the order of their codes.
    std::vector<std::pair<int, std::array<double, 6>>> paden;
    int laatste = 0, ingevuld_na = 0, taal = 0;
    bool trafo_verbonden = false, prijzen = false;
    model::lijst55 kast;
    RecordsVijf voeding, trafo;
    model::lijst31 rail;

    void lezen(const ListWalk &w)
    {
        const model::DataModel &dm = std::as_const(model::data_model());
        const model::ProgramState &ps = model::program_state();
        WalkInvoer &i = *this;
        i.modus = w.modus;
        i.waarden = {w.r_voeding_stepup_ups_max, w.x_voeding_stepup_ups_max, w.r_voeding_stepup_ups_min,
                     w.x_voeding_stepup_ups_min, w.kortsluitvermogen_voeding_max, w.kortsluitvermogen_voeding_min,
                     w.kortsluitvermogen_voeding_max_onbegrensd, w.kortsluitvermogen_voeding_min_onbegrensd,
                     w.voeding_gen_min.bekend ? 1.0 : 0.0, w.voeding_gen_min.r, w.voeding_gen_min.x, w.du_voor};
        i.vlaggen = {w.filter_0delaag, w.filter_1stelaag, w.filter_2delaag, w.maten_behouden, w.spanningsvraag,
                     w.uitvoer_vervalt, w.printertotaal_wissen, w.motoren_in_paar};
        i.paden.clear();
        for (auto it = w.voedingsrij_paden.cbegin(); it != w.voedingsrij_paden.cend(); ++it)
            i.paden.push_back({it.key(), {it->r_max, it->x_max, it->motoren_eind.u, it->motoren_eind.y.real(),
                                          it->motoren_eind.y.imag(), it->motoren_eind.s_rm}});
        std::sort(i.paden.begin(), i.paden.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        i.laatste = laatste_regel_van_walk();
        i.taal = services::taal;
        i.trafo_verbonden = ps.trafomodule_verbonden_netwerk;
        i.prijzen = ps.berekenen_incl_prijsinformatie;
        i.kast = dm.kast;
        i.voeding.nemen(dm.basis_geg_supply, dm.zlk_supply, dm.zlk_supply_r2, dm.schakeling_supply, dm.schakeling_supply_r2);
        i.trafo.nemen(dm.basis_geg_trafo, dm.zlk_trafo, dm.zlk_trafo_r2, dm.schakeling_trafo, dm.schakeling_trafo_r2);
        i.rail = dm.rail;
    }
    bool zelfde_als(const WalkInvoer &o) const
    {
        const auto zelfde_paden = [&] {
            if (paden.size() != o.paden.size())
                return false;
            for (std::size_t k = 0; k < paden.size(); ++k)
                if (paden[k].first != o.paden[k].first || !zelfde_bits(paden[k].second, o.paden[k].second))
                    return false;
            return true;
        };
        return modus == o.modus && zelfde_bits(waarden, o.waarden) && vlaggen == o.vlaggen && zelfde_paden()
            && laatste == o.laatste
            && ingevuld_na == o.ingevuld_na && taal == o.taal && trafo_verbonden == o.trafo_verbonden
            && prijzen == o.prijzen && zelfde(kast, o.kast) && voeding.zelfde_als(o.voeding) && trafo.zelfde_als(o.trafo)
            && zelfde(rail, o.rail);
    }
};

}  // namespace velmo::list::herhaling
