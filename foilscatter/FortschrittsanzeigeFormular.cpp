/*
 * Shows the progress of a computation through three calls in order: Beginne sets range and cursor
 * and shows the window, Fortschritt moves the bar, Beende hides the window and gives the cursor
 * back.
 */
#include "foilscatter/FortschrittsanzeigeFormular.h"

#include "foilscatter/Bausteine.h"
#include "platform/Application.h"

#include <QProgressBar>

TForm8::TForm8(QWidget* parent) : plat::Form(parent)
{
    setObjectName("TForm8");
    SetCaption("");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetBorderIcons(0);
    SetEscapeCloses(false);
    SetStayOnTop(true);
    SetCentered(true);
    SetClientSize(493, 65);
    setFont(plat::LegacyFont("Tahoma", 11));

    ProgressBar1_ = new QProgressBar(this);
    ProgressBar1_->setObjectName("ProgressBar1");
    ProgressBar1_->setTextVisible(false);
    plat::Place(ProgressBar1_, 16, 16, 457, 33);
    plat::NameControl(ProgressBar1_, "Fortschritt");
}

TForm8::~TForm8() = default;

void TForm8::Beginne(const std::string& Titel, int Gesamt)
{
    SetCaption(QString::fromStdString(Titel));
    // A total of 0 is raised to 1, since Qt shows a bar with the range 0 to 0 as a busy indicator.
    ProgressBar1_->setRange(0, std::max(Gesamt, 1));
    ProgressBar1_->setValue(0);
    if (!sanduhr_)
        sanduhr_ = std::make_unique<plat::HourglassCursor>();
    ShowNonModal();
}

void TForm8::Fortschritt(int Fertig, int Gesamt)
{
    if (ProgressBar1_->maximum() != std::max(Gesamt, 1))
        ProgressBar1_->setRange(0, std::max(Gesamt, 1));
    ProgressBar1_->setValue(Fertig);
    RepaintNow();
}

void TForm8::Beende()
{
    hide();
    // Resetting an empty pointer does nothing, so Beende may be called twice.
    sanduhr_.reset();
}
