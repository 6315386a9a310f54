#pragma once
// A user printing a trunk window: Print, the print-job dialog answered with Next in the print
// language at `language` (its list position), the PDF kept closed, every other question answered
// with its first button. The messages seen come back as "line1 line2".
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "support/scripted.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>

namespace velmo::trunk::fixtures {

inline void print_job_in(platform::ModalDriver &driver, int language)
{
    driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [language](platform::Form &form) {
        form.find<QComboBox>(QStringLiteral("CbB_printertaal"))->setCurrentIndex(language);
        platform::click(form, QStringLiteral("B_next"));
    });
}

inline QStringList print_window(platform::Form &window, int language)
{
    platform::ModalDriver driver;
    print_job_in(driver, language);
    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});
    user->answer_message(platform::ResultSecond, QStringLiteral("PDF"));
    EXPECT_TRUE(platform::click(window, QStringLiteral("B_print")));
    EXPECT_EQ(driver.pending(), 0);
    QStringList seen;
    for (const auto &m : user->messages())
        seen << m.line1 + QLatin1Char(' ') + m.line2;
    return seen;
}

} // namespace velmo::trunk::fixtures
