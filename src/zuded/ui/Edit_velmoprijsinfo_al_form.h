#pragma once
// The price parameters of the zuded cost estimates: the prices per kilogram of copper,
// aluminium and plastic, the fitter's hourly rate, the discount, the energy tariff and the
// yearly capitalisation of investment, labour and energy, with the zuded's own "clipped in a
// conduit". The prices are the program's (kept in the settings and in project files); the
// dialog edits a working copy and hands it over on Close only.
#include "platform/ui/form.h"

#include <memory>

namespace velmo::model {
struct lijst1;
struct lijst2;
class RecordBinder;
} // namespace velmo::model

namespace Ui {
class Edit_velmoprijsinfo_al_form;
}

namespace velmo::zuded {

class TEdit_velmoprijsinfo_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_velmoprijsinfo_al_form(QWidget *parent = nullptr);
    ~TEdit_velmoprijsinfo_al_form() override;

    Ui::Edit_velmoprijsinfo_al_form &ui() { return *ui_; }

    // Fills every control from the working copies.
    void vullen();
    model::RecordBinder &binder() { return *binder_; }

private:
    // The hint of a capitalisation edit: the growth over the years of operation.
    void kapitalisatie_hint(QWidget *edit);

    std::unique_ptr<Ui::Edit_velmoprijsinfo_al_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
};

TEdit_velmoprijsinfo_al_form &Edit_velmoprijsinfo_al_form();
void release_Edit_velmoprijsinfo_al_form();

// Shows the dialog on the caller's records (`basis` gives the years of operation). On Close the
// prices go into the program and its settings and the clipped flag into `zuded`; Cancel keeps
// everything.
void doe_velmoprijsinfo(int module, const model::lijst1 &basis, model::lijst2 &zuded);

} // namespace velmo::zuded
