#pragma once
// The result window's buttons off while a print job of the list runs, each given back as it was.
#include "list/ui/Velmou53_form.h"

#include "ui_Velmou53_form.h"

#include <QWidget>

#include <utility>
#include <vector>

namespace velmo::list {

class Velmou53KnoppenUit {
public:
    explicit Velmou53KnoppenUit(TVelmou53_form &window)
    {
        Ui::Velmou53_form &u = window.ui();
        for (QWidget *knop : {static_cast<QWidget *>(u.B_Close), static_cast<QWidget *>(u.B_printlijst),
                              static_cast<QWidget *>(u.BB_singleline), static_cast<QWidget *>(u.B_velmobladen),
                              static_cast<QWidget *>(u.B_ToTrafo), static_cast<QWidget *>(u.B_export),
                              static_cast<QWidget *>(u.B_ToCooling), static_cast<QWidget *>(u.B_zoek)}) {
            knoppen_.push_back({knop, knop->isEnabled()});
            knop->setEnabled(false);
        }
    }
    ~Velmou53KnoppenUit()
    {
        for (const auto &[knop, aan] : knoppen_)
            knop->setEnabled(aan);
    }
    Velmou53KnoppenUit(const Velmou53KnoppenUit &) = delete;
    Velmou53KnoppenUit &operator=(const Velmou53KnoppenUit &) = delete;

private:
    std::vector<std::pair<QWidget *, bool>> knoppen_;
};

} // namespace velmo::list
