#pragma once
/// Window unit (orbitview_windows): Qt Widgets.
/// The program's help: three compiled Qt Help files ("Bedienung", "Atomkurs",
/// "Teilchenhilfe", built from our own German pages) shown in a help window of ours
/// with contents, keyword index and full-text search. A missing file is reported in
/// a message box. General: nothing in here knows orbitview's windows.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QHelpEngine;
class QLineEdit;
class QTabWidget;
class QTemporaryDir;
class QTextBrowser;
class QUrl;

namespace orbitview {

/// One window per help file: contents, index, search on the left, the page right.
class THilfeFenster : public QWidget {
    Q_OBJECT
public:
    /// `qch`: the compiled help file; `sammlung`: a writable collection file.
    THilfeFenster(const QString& titel, const QString& qch, const QString& sammlung);
    ~THilfeFenster() override;

    bool Bereit() const { return bereit_; }
    /// The full-text index is built (it is built in the background after opening).
    bool Indiziert() const { return indiziert_; }
    /// Shows the first page of the contents.
    void ZeigeInhalt();
    /// Shows the index filtered to `wort` and the first page it names.
    void ZeigeStichwort(const QString& wort);
    /// Starts a full-text search (results in the "Suche" tab).
    void Suche(const QString& text);
    void ZeigeSeite(const QUrl& url);

    QHelpEngine* Engine() const { return engine_; }
    QTextBrowser* Browser() const { return browser_; }
    QTabWidget* Reiter() const { return reiter_; }
    QString SeitenTitel() const;

private:
    QHelpEngine* engine_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QTabWidget* reiter_ = nullptr;
    QLineEdit* indexFilter_ = nullptr;
    bool bereit_ = false;
    bool indiziert_ = false;
};

class THilfe {
public:
    static constexpr const char* kBedienung = "Bedienung";
    static constexpr const char* kAtomkurs = "Atomkurs";
    static constexpr const char* kTeilchenhilfe = "Teilchenhilfe";

    /// `eltern`: parent of the message box for a missing file.
    explicit THilfe(QWidget* eltern);
    ~THilfe();

    /// Folder of the help files of a program in `programmOrdner`: "hilfe" beside it as
    /// in the build folder, else "../share/orbitview/hilfe" where it is installed.
    static QString StandardVerzeichnis(const QString& programmOrdner);
    /// Folder of the .qch files (default: StandardVerzeichnis of the program's folder).
    void SetVerzeichnis(const QString& verzeichnis) { verzeichnis_ = verzeichnis; }
    QString Verzeichnis() const { return verzeichnis_; }

    /// Opens help file `name` at its contents. False (after a message) if missing.
    bool Inhalt(const QString& name);
    /// Opens `name` at keyword `wort`. `ueber`: a modal dialog that is open now; the
    /// help window is made its child window so that it takes input meanwhile.
    bool Stichwort(const QString& name, const QString& wort, QWidget* ueber = nullptr);
    /// The window of `name` if it has been opened.
    THilfeFenster* Fenster(const QString& name) const;
    void Schliessen();

private:
    THilfeFenster* Oeffnen(const QString& name, QWidget* ueber);

    QWidget* eltern_;
    QString verzeichnis_;
    std::unique_ptr<QTemporaryDir> sammlungen_;
    QHash<QString, QPointer<THilfeFenster>> fenster_;
};

} // namespace orbitview
