#pragma once
// The protection device choice for a user who knows little about protection devices: at most
// three answers, the power and whether the load is a motor lead to one device type.
#include <QString>

namespace velmo::dialogs {

// The answers by item index; -1 is not answered.
struct ProtectionAnswers {
    int fuse_or_breaker = -1;   // 0 fuse, 1 circuit breaker
    int fuse_kind = -1;         // screw, knife, screw very fast, knife very fast
    int inrush = -1;            // 0 normal to low, 1 somewhat higher
    int earth_leakage = -1;     // 0 without, 1 with
    int breaker_kind = -1;      // 0 thermal/magnetic adjustable, 1 electronic trip unit
};

// The questions that apply to the answers so far, and whether a device follows from them.
struct ProtectionQuestions {
    bool fuse_kind = false;
    bool inrush = false;
    bool earth_leakage = false;
    bool breaker_kind = false;
    bool complete = false;
};
ProtectionQuestions protection_questions(const ProtectionAnswers &answers, double kw, bool motor);

// The serial number of the device type the answers lead to; 0 while they lead to none.
int protection_serial(const ProtectionAnswers &answers, double kw, bool motor);

// What the wizard tells of a device type: its description per language (nl, en, de) and the
// file name of its example picture; empty for a serial the wizard does not propose.
struct ProtectionProposal {
    QString text[3];
    QString picture;
};
ProtectionProposal protection_proposal(int serial);

} // namespace velmo::dialogs
