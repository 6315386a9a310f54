// A list box that shares its size hints with the boxes alike gives at every step the hints a
// QComboBox with the same items gives beside it: before and after its first show, after its items
// change once shown (which QComboBox does not measure again), after a change of font, of the
// settings the hints depend on and of style; and a box of other items never takes the hints of
// the first.
#include "platform/ui/shared_hint_combo_box.h"

#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace velmo::platform {
namespace {

struct Pair {
    QComboBox *plain;
    SharedHintComboBox *shared;
};

TEST(SharedHintComboBox, GivesTheHintsOfAQComboBoxAtEveryStep)
{
    const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(style);
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    const QStringList rows = {QStringLiteral("Motor"), QStringLiteral("Verlichting"), QStringLiteral("Wandcontactdoos")};
    const QStringList other = {QStringLiteral("Een veel langere naam dan alle andere"), QStringLiteral("Kort")};
    std::vector<Pair> pairs;
    for (const QStringList *items : {&rows, &rows, &rows, &other}) {
        Pair p{new QComboBox(&window), new SharedHintComboBox(&window)};
        for (QComboBox *box : {p.plain, static_cast<QComboBox *>(p.shared)}) {
            box->addItems(*items);
            layout->addWidget(box);
        }
        pairs.push_back(p);
    }
    // The box of other items, asked after the first, is wider: it took no hint of theirs.
    EXPECT_GT(pairs[3].shared->sizeHint().width(), pairs[0].shared->sizeHint().width());
    const auto all = [&](const std::function<void(QComboBox *)> &change) {
        for (const Pair &p : pairs) {
            change(p.plain);
            change(p.shared);
        }
    };
    struct Step {
        const char *what;
        std::function<void()> doing;
    };
    const Step steps[] = {
        {"made", [] {}},
        {"shown", [&] {
             window.show();
             QApplication::processEvents();
         }},
        {"an item added once shown", [&] { all([](QComboBox *box) { box->addItem(QStringLiteral("Een item dat langer is dan de andere")); }); }},
        {"a larger font", [&] {
             QFont font = window.font();
             font.setPointSizeF(font.pointSizeF() * 1.5);
             all([&](QComboBox *box) { box->setFont(font); });
         }},
        {"a minimum contents length", [&] { all([](QComboBox *box) { box->setMinimumContentsLength(12); }); }},
        {"editable", [&] { all([](QComboBox *box) { box->setEditable(true); }); }},
        {"a style of their own", [&] { all([&](QComboBox *box) { box->setStyle(style.get()); }); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.doing();
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(pairs[i].shared->sizeHint(), pairs[i].plain->sizeHint());
            EXPECT_EQ(pairs[i].shared->minimumSizeHint(), pairs[i].plain->minimumSizeHint());
        }
    }
}

}  // namespace
}  // namespace velmo::platform
