#pragma once
// The notices, questions and messages of the protection device data dialog, each under its
// own "niet meer tonen" flag where it has one.
#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst5;
}

namespace velmo::dialogs {

struct RangeCorrection;
enum class DeviceCheck;
enum class Proposal;

// A switch or terminal: no protection, and the two settings that follow from it.
void switch_or_terminal_notices();
// The notices on opening for the kind of the working device (trip class, inverse, dI/dt,
// fuses); a dI/dt device takes no magnetic release.
void opening_notices(model::lijst5 &work);
// A medium-voltage fuse on a low-voltage circuit.
void high_voltage_fuse_notice();
// A Simocode motor starter; true when the user asks for the C-breaker values.
bool simocode_notices(bool other_than_fuse_kind);
// A switch with a thermal release and room for a fuse.
void switch_with_fuse_space_notice();
// A user characteristic: "&Selecteer" or "&Wijzigen"; true when the user asks to edit it.
bool user_characteristic_edit_asked();
// The limiting value of a user characteristic refused.
void user_limiting_refused(const QString &entered);
// The setting the program proposed, for the user to check.
void proposal_notice(Proposal proposal);
// A device designed for DC.
void dc_device_notice(const QString &description);
// A check on OK that failed; `value` is the limit the user left.
void check_message(DeviceCheck check, const QString &value);
// "A fuse is always limiting": true for "Ja".
bool fuse_limiting_question();
// A heading line of the list reached the read-back.
void heading_row_message();

// The messages after the read-back: tolerance band of a motor protection series,
// instantaneous below the magnetic setting, corrected time shift and K, the aM fuse.
void read_back_messages(const model::lijst5 &work, bool instantaneous_below_magnetic, const RangeCorrection &time_shift,
                        const RangeCorrection &inverse_k, int language);
// The special breaker of kind 85: its notices and what it sets in the caller's base data.
void special_breaker(model::lijst1 &caller_base, model::lijst5 &work);
// The questions and notices at the end: extended fuse, thermal release and earth leakage the
// type has not, no magnetic release, the electronic trip notice.
struct FinalQuestions {
    int module = 1;
    bool upstream = false;
    bool route2 = false;
};
void final_questions(const FinalQuestions &context, model::lijst5 &work);

} // namespace velmo::dialogs
