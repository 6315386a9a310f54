#pragma once
// Standard induction motors: efficiency and power factor by frequency, poles, efficiency class
// and rated power, the corrections for the way a motor is fed, and the next standard size.
#include <QList>
#include <QString>

#include <optional>

namespace velmo::engineering {

// The 30 rated powers in kW that the efficiency and power-factor tables are given for.
double mr_kw(int step);  // step 1..30
// Full-load efficiency in percent; frequency 1 = 50 Hz, 2 = 60 Hz; poles 2, 4, 6 or 8; class
// 1..4. An 8-pole motor without a row of its own (IE4 at 60 Hz) gets the 6-pole row.
double mr_eff(int frequency, int poles, int ie_class, int step);
// Full-load power factor at 50 Hz; class 1 equals class 2, class 4 equals class 3.
double mr_pf(int poles, int ie_class, int step);

// The last power step whose rated power is not above the shaft power (a power within 1 % of a
// rating counts as that rating); 1 below all.
int motor_vermogen_stap(double kw);

int toerental_naar_aantalpolen(int rpm);

// A motor as its efficiency is looked up: shaft power (kW), supply, efficiency class, rated
// and running speed (rpm), frequency and how it is started or fed.
struct MotorRendementVraag {
    double kw = 0;
    bool fasen_is_3 = true;
    bool acdc_is_ac = true;
    int ie = 3;
    int rpm_nominaal = 0;
    int rpm_bedrijf = 0;
    bool is_50hz = true;
    bool met_frequentieomvormer = false;
    bool tweetoeren_of_ster_driehoek = false;
};

// Efficiency as a fraction. A 50 Hz motor below 0.75 kW takes IEC 60034-30-1's values of its size
// (below 0.12 kW those of 0.12 kW); at 60 Hz it takes the 0.75 kW value. `error_code` receives
// the code of the power routine of the speed factor (0 when it went well).
double motor_rendement(const MotorRendementVraag &motor, int &error_code);
// Whether a sourced table holds the motor's efficiency: IEC 60034-30-1 as held here gives an IE1
// motor no value at 60 Hz, nor from 0.75 kW at 8 poles or more. Such a motor is sized on its
// nameplate efficiency, never on another class's.
bool rendement_in_tabel(const MotorRendementVraag &motor);
// Whether a motor is worked out with its nameplate's efficiency (`typeplaat`, %; 0: not given):
// wherever one is typed, it is the motor's own figure and goes before any table's.
bool rendement_van_typeplaat(double typeplaat);
// The efficiency (a fraction) a motor is worked out with: its nameplate's where one is typed, else
// the table's where a sourced table holds it; none where neither gives one.
std::optional<double> bekend_motorrendement(const MotorRendementVraag &motor, double typeplaat, int &error_code);

double cosinus_standaardmotor(double kw, int ie, int rpm);
double cosinus_tijdens_aanloop(double kw, bool met_frequentieomvormer, bool acdc_is_ac);
double sinus_tijdens_aanloop(double kw, bool met_frequentieomvormer, bool acdc_is_ac);

// A motor list: its first line the efficiency multiplier of the series, then the rated powers
// in kW, one a line (blank lines are skipped).
struct MotorList {
    double factor = 1;
    QList<double> kw;
};
// The list of the frequency (motor60.dat for 60 and 120 Hz, else motor50.dat). Nothing when the
// file cannot be read (its reader reports that) or holds a line that is no number (reported
// here with the file and the line).
std::optional<MotorList> lees_motorlijst(int freq, const QString &data_folder, int context_number);

// Raises `kw` to the next size of the motor list of the frequency (motor60.dat for 60 and
// 120 Hz, else motor50.dat) and gives the list's efficiency multiplier, when the motor is from
// the standard series. `file_missing` is set when the list could not be read; `found`, when
// given, tells whether a listed size covers the request.
void zoek_standaard_motor_uit_range(double &kw, double &lijst_factor, int freq, bool uit_standaard_reeks,
                                    const QString &data_folder, bool &file_missing, bool *found = nullptr);

} // namespace velmo::engineering
