#pragma once
// Conductor size systems: the static size series of mm², AWG, SWG and Japanese sizes with
// their rated-current tables, and the active series that every window and calculation reads.
#include "model/size_indexed.h"

#include <QString>
#include <array>

namespace velmo::model {

// Values of `is_awg`.
enum SizeSystemCode { size_system_mm2 = 0, size_system_AWG = 1, size_system_SWG = 2, size_system_jpn = 3 };

// Rated-current variants: multi-core or single-core, two or three loaded conductors.
enum RatingVariant { mc1f = 0, mc3f = 1, sc1f = 2, sc3f = 3 };
inline constexpr int rating_variant_count = 4;

using RatingTable = BySizeNr<RatingRow>;

// One size system: values and captions are shared by the four variants, only the ratings differ.
struct SizeSeries {
    int count = 0;                      // 31, or 19 for SWG
    int doorsnedenr_voor_milliken = 0;  // smallest size number offered as Milliken conductor
    BySizeNr<double> value{};           // mm²
    BySizeNr<QString> caption{};
    std::array<RatingTable, rating_variant_count> rating{};
};

struct SizeSystems {
    SizeSeries mm2, AWG, SWG, jpn;

    int temp_amb_waarop_tabellen_gebaseerd = 0;
    int temp_amb_grond_waarop_tabellen_gebaseerd = 0;

    // Free air, single-core three-phase: column 5 of the single-core table to columns 6, 7, 8.
    BySizeNr<double> sc3f_kolom5_naar6{}, sc3f_kolom5_naar7{}, sc3f_kolom5_naar8{};

    // The active series.
    BySizeNr<double> mm2AWG{};
    BySizeNr<QString> mm2AWG_s{};
    QString mm2AWG_caption;
    int doorsneden_aantal = 0;
    RatingTable mc1f_mm2AWG_A{}, mc3f_mm2AWG_A{}, sc1f_mm2AWG_A{}, sc3f_mm2AWG_A{};

    const SizeSeries *series(int code) const;
    RatingTable &active_rating(RatingVariant variant);
    const RatingTable &active_rating(RatingVariant variant) const;
};

// Builds the static tables of all four systems (the initialisation's first size step).
void build_size_tables(SizeSystems &sizes);

// Rated currents of a derived system from the mm² table of the same variant: each size is
// scaled by area from the smallest mm² size of at least 0.9 times its area.
void derive_ratings(const SizeSeries &mm2, SizeSeries &target);

// Makes one size system's series, captions and ratings the active ones. The interface
// language decides the unit caption and the decimal separator of the mm² captions. Codes
// outside 0 to 3 change nothing.
void activate_size_series(SizeSystems &sizes, int code);

// True for a size number 1..31; otherwise (reported when `report` is set, with the numbers
// a/b/c of the calling place) the number becomes 1 and the result is false.
// The check is asked for every size a sizing tries: the number in range is decided here.
bool doorsnedenr_buiten_bereik(const QString &origin, int a, int b, int c, int &size_number, bool report);
inline bool check_doorsnedenr(int, int, const QString &origin, int a, int b, int c, int &size_number,
                              bool report)
{
    if (size_number >= 1 && size_number <= max_size_nr)
        return true;
    return doorsnedenr_buiten_bereik(origin, a, b, c, size_number, report);
}

// True for a screen choice 0..50; otherwise (reported when `report` is set) it becomes 1.
bool check_instellingafscherming(int module, int context, const QString &origin, int &choice,
                                 int error_number, bool report);
// True for a protective-earth (neutral) choice 0..5; otherwise (reported when `report` is set)
// it becomes 1.
bool check_instellingaarde(int module, int context, const QString &origin, int &choice, int error_number,
                           bool report);
bool check_instellingnul(int module, int context, const QString &origin, int &choice, int error_number,
                         bool report);

} // namespace velmo::model
