#pragma once
// The steps of each special application, shared by the set-up and its application files.
#include "dialogs/application_setup.h"

#include <QStringList>

namespace velmo::dialogs::application_parts {

// The buttons a message box answers with.
inline constexpr int knop1 = 1, knop2 = 7, knop3 = 2;

struct SetupContext {
    int module;
    int context;
    QString text;
    model::lijst1 &b;
    model::lijst2 &k;
    model::lijst2 &k2;
    model::lijst5 &s;
    int entry_row; // route 1's type row on entry
    const ToepassingHulp &hulp;
};

// Shows the catalogue message `key` (focus 0: the catalogue's) and returns the pressed button.
int ask(const QString &key, int focus = 0, const QStringList &arguments = {});

// Route 1 gets the type of `serial` (its row found, the miss reported when `report`) and, with
// `take_temperature`, that type's maximum operating temperature.
void zet_type(SetupContext &c, int serial, bool report, bool take_temperature = true);
// Route 1 gets the first type made for application `code` and its serial number and temperature.
void zet_eerste_type(SetupContext &c, int code);
// The device gets the type of `serial`, its row found (a miss reported).
void zet_veiligheid(SetupContext &c, int serial);

// grouping n: side by side, no spacing, standard loaded cores, no trays below, lying.
void groepering(model::lijst2 &k, int n);
// A plain sheath with conductor class f: no circuit integrity, no explosive atmosphere, sheath
// properties cleared.
void gewone_mantel(model::lijst2 &k, int f);
// No extra insulation, not superconducting, no ship duty.
void vlaggen_uit(model::lijst2 &k);

// The steps of application `code`; false when the user ended the set-up.
bool toepassing_stappen(int code, SetupContext &c);

} // namespace velmo::dialogs::application_parts
