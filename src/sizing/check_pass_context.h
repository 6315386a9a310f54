#pragma once
// What every group of the check pass before a calculation shares: the calculation place, the
// records it inspects and corrects, the two flags of the caller, and the shape of its messages.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
enum class NoticeFlag;
}
namespace velmo::services {
struct Boodschap;
}

namespace velmo::sizing {

struct CheckPassContext {
    int module = 0;
    int context = 0;
    QString origin;
    model::lijst1 &B;   // base data of the circuit
    model::lijst2 &K;   // zuded of the first (or only) route
    model::lijst2 &K2;  // zuded of the second route
    model::lijst5 &S;   // circuit and protection device
    model::lijst5 &S2;  // device in series
    bool first_flag = false;
    bool second_flag = false;  // the range checks that correct power, current and more

    // Subject line of a message that names the calculation place.
    QString subject() const;
};

// One text line of a message in every language it has: Dutch, English, German, then French,
// Spanish and Italian where the message has them.
struct CheckText {
    CheckText() = default;
    CheckText(QString nl_, QString en_, QString de_, QString fr_ = {}, QString es_ = {}, QString it_ = {})
        : nl(std::move(nl_)), en(std::move(en_)), de(std::move(de_)), fr(std::move(fr_)), es(std::move(es_)),
          it(std::move(it_))
    {
    }
    QString nl, en, de, fr, es, it;
};

// The line of a catalogue text row (services/catalogue.h) with its arguments, in every language.
CheckText check_text(QStringView key, const QStringList &arguments = {});

// A message of `kind` with its two lines, the button captions of the catalogue row `captions`
// (none: one OK button) and the focused button.
services::Boodschap check_bericht(int kind, const QString &subject, const CheckText &line1,
                                  const CheckText &line2 = {}, QStringView captions = {}, int focus = 1);

// Shows a message with the subject of the calculation place and one OK button.
int check_melding(int kind, const CheckPassContext &c, const CheckText &line1, const CheckText &line2 = {});

// A notice with the buttons OK, "niet meer tonen" and "open help": the help opens on the
// single-zuded window's control `control` and the notice comes back; "niet meer tonen" sets
// `flag`. The flag is not tested here. Returns the last button pressed.
int check_notice_with_help(model::NoticeFlag flag, int kind, const QString &subject, const CheckText &line1,
                           const CheckText &line2, const QString &control, int focus);

// An alternating notice: its flag 0 lets the notice show now and becomes 2, 2 skips it once and
// becomes 0; 1 (not shown again) stops it. True when the notice is due now.
bool afwisselend_aan_de_beurt(model::NoticeFlag flag);

// The pass's own tip gate: counts the tip's counter towards 8 and answers true when the tip is due
// (8); with tips switched off in the settings the counter becomes 9 and the tip never shows.
bool check_pass_tip_due(model::NoticeFlag counter);

// A tip of the pass that is due: shown with OK and "niet meer tonen"; OK puts the counter back to
// 0 so the tip returns eight occasions later, "niet meer tonen" leaves it at 8 and ends the tip.
void check_pass_show_tip(model::NoticeFlag counter, const services::Boodschap &tip);

// The route named in a message: "(first route)" for route 1 of a zuded with a second route (empty
// without one), "(second route)" for route 2, in the interface language.
QString check_pass_route_text(int route, const model::lijst2 &K);

// Puts the taskbar progress in its error state before a program-error message.
void check_programmafout_stand();

} // namespace velmo::sizing
