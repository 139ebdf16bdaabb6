#pragma once
/// Window unit (orbitview_windows): Qt Widgets.
/// The multi-document frame of orbitview: top bar with the quantum numbers and the
/// size of the coordinate systems, six child windows, menus, status line, and the
/// redraw machinery (requests in the state, a 300-ms timer, ZeichneFenster).

#include "orbitview/Orbitalzustand.h"
#include "platform/Widgets.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QMdiArea;
class QMenu;
class QPushButton;
class QTimer;

namespace orbitview {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TBtnBottomDlg;
class TKernteilchenDlg;
class TAboutBox;
class THilfe;
class TRechenwerk;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    TMainForm();
    ~TMainForm() override;

    TOrbitalZustand& Zustand() { return z; }
    THilfe& Hilfe() { return *hilfe_; }
    /// The helper threads and tables the pictures of this window's children share.
    TRechenwerk& Rechenwerk() { return *rechenwerk_; }

    // The windows, created in the program's start-up order.
    TForm2* Form2 = nullptr; ///< 3-D plot
    TForm3* Form3 = nullptr; ///< colour map
    TForm4* Form4 = nullptr; ///< formula
    TForm5* Form5 = nullptr; ///< radial function
    TForm6* Form6 = nullptr; ///< spherical harmonic
    std::unique_ptr<TKernteilchenDlg> KernteilchenDlg;
    std::unique_ptr<TBtnBottomDlg> BtnBottomDlg;
    std::unique_ptr<TAboutBox> AboutBox;
    TForm1* Form1 = nullptr; ///< dot density

    QMdiArea* MdiArea = nullptr;
    QTimer* Timer1 = nullptr;

    /// Takes the width of the screen and MdiHoehe from the frame as it is laid out
    /// now and gives every child its start geometry. Runs once by itself when the
    /// frame is first shown; tests call it after giving the frame another size.
    void MassstabNehmen();
    int BildschirmBreite() const { return bildschirmBreite_; }
    /// Number of beeps so far (each rejected input sounds one).
    int Pieptoene() const { return pieptoene_; }

    // Handlers that tests and menus reach.
    void ZeichneFenster();
    void Button1Click();
    void Leer();
    void NormalEinstellung1Click();
    void Drucken1Click();
    void Druckereinrichten1Click();
    /// The picture of the frame that "Drucken" prints.
    QImage Druckbild();
    /// Runs at the end of every ZeichneFenster, after the pictures are new (the probe
    /// draws its marks over them again).
    std::function<void()> NachDemZeichnen;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    /// Tab and Shift+Tab: through the top bar, then the pictures of the child windows,
    /// and back to the top bar (also from inside a child window).
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void PanelsBauen();
    void PanelsVerbinden();
    void MenuesBauen();
    void FensterListeAufbauen();
    void UpdateMenuItems();
    void Piepen();
    void SetzeText(plat::Edit* e, const QString& text);
    void StatusZeigen(const QString& text, bool neuZeichnen);

    void Edit1Change2();
    void Edit1Change();
    void Edit2Change2();
    void Edit2Change();
    void Edit3Change2();
    void Edit3Change();
    /// The clamped value; when clamping changed it, written back with a beep.
    int Geklemmt(plat::Edit* feld, const TGeklemmt& k);
    /// What typing and leaving a quantum-number field have in common.
    void NZeigen();
    void NGeaendert();
    void LGeaendert();
    void MGeaendert();
    /// The up (+1) and down (-1) arrows of the spin buttons of n (0), l (1) and m (2).
    void SpinButtonClick(int feld, int schritt);
    void ScrollBar1Change();
    void Edit4Change();
    void Edit4Verlassen();
    void CheckBox1Click();
    void AutoGroesseSetzen();
    void RadioGroup1Click();
    void Timer1Timer();
    void Elektron1Click();
    void Myon1Click();
    void Benutzerdefiniert1Click();
    void Proton1Click();
    void Benutzerdefiniert2Click();
    /// The common end of every particle choice; `benutzer`: user-defined particle.
    void TeilchenGewaehlt(bool benutzer);
    /// Ticks `eintrag` alone among the orbiting particles (nuclei), takes name and
    /// length-unit name, then TeilchenGewaehlt.
    void TeilchenSetzen(QAction* eintrag, const std::string& name, const std::string& einheit, bool benutzer);
    void KernSetzen(QAction* eintrag, const std::string& name, const std::string& einheit, bool benutzer);
    void WindowCascadeItemClick();
    void WindowTileItemClick();
    void WindowArrangeItemClick();
    void WindowMinimizeItemClick();
    void Programmbedienung1Click();
    void Quantenmechanik1Click();
    void HelpAboutItemClick();
    void FileExitItemClick();
    void KinderAnordnen(bool nurStart);
    /// The controls Tab reaches, in order (those hidden or disabled now included).
    QList<QWidget*> Tabfolge() const;

    TOrbitalZustand z;
    std::unique_ptr<THilfe> hilfe_;
    std::unique_ptr<TRechenwerk> rechenwerk_;
    int bildschirmBreite_ = 0;
    bool massstabGenommen_ = false;
    bool ersterFokus_ = false;
    int pieptoene_ = 0;
    bool edit4Laeuft_ = false;

    plat::Panel* Panel1 = nullptr;
    plat::Panel* Panel2 = nullptr;
    plat::Edit* Edit1 = nullptr;
    plat::Edit* Edit2 = nullptr;
    plat::Edit* Edit3 = nullptr;
    plat::Edit* Edit4 = nullptr;
    plat::Edit* Edit5 = nullptr;
    plat::Edit* Edit6 = nullptr;
    plat::SpinButton* SpinButton1 = nullptr;
    plat::SpinButton* SpinButton2 = nullptr;
    plat::SpinButton* SpinButton3 = nullptr;
    plat::Label* Label1 = nullptr;
    plat::Label* Label7 = nullptr;
    plat::Label* Label9 = nullptr;
    plat::Label* Label13 = nullptr;
    plat::Label* Label14 = nullptr;
    plat::RadioGroup* RadioGroup1 = nullptr;
    plat::ScrollBar* ScrollBar1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;

    QMenu* Window1 = nullptr;
    QAction* Proton1 = nullptr;
    QAction* Benutzerdefiniert2 = nullptr;
    QAction* Elektron1 = nullptr;
    QAction* Myon1 = nullptr;
    QAction* Benutzerdefiniert1 = nullptr;
    QAction* WindowCascadeItem = nullptr;
    QAction* WindowTileItem = nullptr;
    QAction* WindowArrangeItem = nullptr;
    QAction* WindowMinimizeItem = nullptr;
    QList<QAction*> fensterListe_;
};

/// Connects the picture routines to the child windows (one place for all five).
void BilderAnschliessen(TMainForm& f);

} // namespace orbitview
