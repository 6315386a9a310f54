// The sizing messages read word for word in Dutch, English and German, including the blanks and
// line breaks their texts carry: the lines the user sees are compared whole.
#include "sizing/device_services.h"
#include "sizing/questions_motor.h"
#include "sizing/side_by_side_count.h"
#include "sizing/temperature_checks.h"
#include "sizing_fixture.h"

#include <functional>

namespace velmo::sizing {
namespace {

struct ShownLines {
    const char *nl1, *nl2, *en1, *en2, *de1, *de2;
};

struct MessageCase {
    const char *name;
    std::function<void()> show;
    int focus;
    ShownLines lines;
    const char *buttons[3] = {}; // the captions shown, joined by "|", per language; none: not compared
};

class SizingMessageTexts : public SizingTest {
protected:
    void TearDown() override { services::taal = 1; }

    // Shows the message of `c` once per language, answering its first button, and compares the
    // two lines and the focused button.
    void expect_shown(const MessageCase &c)
    {
        const char *expected[3][2] = {{c.lines.nl1, c.lines.nl2}, {c.lines.en1, c.lines.en2},
                                      {c.lines.de1, c.lines.de2}};
        for (int language = 0; language < 3; ++language) {
            SCOPED_TRACE(std::string(c.name) + " in language " + std::to_string(language));
            services::taal = language;
            test::ScriptedScope user;
            user->answer_message(1);
            c.show();
            ASSERT_EQ(user->messages().size(), 1u);
            const platform::MessageRequest &shown = user->messages().front();
            EXPECT_EQ(shown.line1, QString::fromUtf8(expected[language][0]));
            EXPECT_EQ(shown.line2, QString::fromUtf8(expected[language][1]));
            EXPECT_EQ(shown.focused_button, c.focus);
            if (c.buttons[language]) {
                EXPECT_EQ(shown.buttons.join(u'|'), QString::fromUtf8(c.buttons[language]));
            }
        }
    }
};

TEST_F(SizingMessageTexts, ShownWordForWordInEachLanguage)
{
    const MessageCase cases[] = {
        {"core temperature too high on DC, with the caller's line",
         [this] {
             plain_three_phase_circuit();
             use_type(cu_xlpe);
             base.acdc_is_ac = false;
             zuded.zlk_adertemp = 95;
             check_zlk_adertemp(1, 0, QString(), base, zuded, u"sizing.caption.after_calculation");
         },
         1,
         {"De berekende velmo adertemperatuur is erg hoog 95 °C in plaats van 90°C.",
          "De oorzaak kan zijn het skineffect, zie bij de help\rna berekenen doorsnede",
          "The calculated zuded core temperature is very high, namely 95 °C in stead of 90°C.",
          "The cause may be the skin effect, also see help\rafter calculation",
          "Die berechnete Velmotemperatur ist sehr hoch, nämlich 95 °C statt 90°C.",
          "Die Ursache kann der Skineffekt sein, siehe Hilfe\rNach die Berechnung"},
         {"&OK|Open &help|", "&OK|Open &help|", "&OK|Öffnen &Hilfe|"}},
        {"motor of the standard range, set to standard",
         [this] {
             base.motor_is_uit_standaard_reeks = true;
             check_motor_is_uit_standaard_reeks(base);
         },
         1,
         {"Is de motor uit de standaard reeks?", "                  (Ingesteld is nu: Standaard )",
          "Is the motor of the standard range?", "                  (Adjusted is: Standard )",
          "Ist der Motor aus der Standardreihe?", "                  (Ausgewählt ist jetzt: Standard )"}},
        {"standard power factor, set to not standard",
         [this] {
             base.motor_heeft_standaard_cos = false;
             check_motor_heeft_standaard_cosine(base);
         },
         2,
         {"Heeft de motor een arbeidsfactor conform een standaard motor?",
          "                 (Ingesteld is nu: Niet standaard )",
          "Has the motor a powerfactor (cosine) of a standard motor?", "                  (Adjusted is: Not standard )",
          "Hat der Motor einen Leistungsfaktor (Cosinus) von einem Standard Motor?",
          "                  (Ausgewählt ist jetzt: Nicht Standard )"}},
        {"protection device at the end of its series",
         [] {
             int value = 5;
             bool raised = false, stop = false;
             integer_ophogen_met_check(1, 0, QString(), value, 1, 5, raised, stop);
         },
         1,
         {"De beveiliging kon niet verder vergroot worden", "",
          "The protection device could not be increased in size any more", "",
          "Die Schutzeinrichtung konnte nicht weiter vergrößert werden", ""}},
        {"bundled zuded laid in a single layer",
         [] { naast_elkaar_configuratie_melden(false, 1); },
         1,
         {"De 'configuratie' wordt nu gewijzigd van gebundeld enkele laag.",
          "U moet nog zelf even kiezen welke enkele laag configuratie het betreft.",
          "The 'configuration' is now changed from bundled to single layer.",
          "You still need to choose which single layer configuration it concerns.",
          "Die 'Konfiguration' wird nun von gebündelt auf einlagig  geändert.",
          "Sie müssen noch auswählen, um welche einlagig-Konfiguration es sich handelt."},
         {"&OK|Niet meer &tonen|", "&OK|Not show &again|", "&OK|Nicht mehr &zeigen|"}},
    };
    for (const MessageCase &c : cases)
        expect_shown(c);
}

} // namespace
} // namespace velmo::sizing
