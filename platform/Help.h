#pragma once
/// A program's help: compiled Qt Help files (.qch, built from a folder of German pages
/// by the CMake function `platform_help_files`) shown in a help window of ours with
/// contents, keyword index and full-text search, all in German (Qt Help's own texts
/// too). A missing or unreadable file is reported in a "Fehler" box. General: nothing
/// in here knows a program's windows.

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

namespace plat {

/// Loads Qt Help's German texts ("Suche", "0 - 0 von 0 Treffern", ...) once; called by
/// every help window before it builds its widgets. False if the translation is missing.
bool InstallHelpTranslations();

/// One window per help file: contents, index, search on the left, the page right.
class HilfeFenster : public QWidget {
    Q_OBJECT
public:
    /// `qch`: the compiled help file; `sammlung`: a writable collection file.
    HilfeFenster(const QString& titel, const QString& qch, const QString& sammlung);
    ~HilfeFenster() override;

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

/// The help files of one program, each opened in its own window on demand.
class Hilfe {
public:
    /// `eltern`: parent of the message box for a missing file. `programm`: the folder
    /// name under share/ where the help is installed ("orbitview", "decaydice").
    Hilfe(QWidget* eltern, const QString& programm);
    ~Hilfe();

    /// Folder of the help files of a program in `programmOrdner`: "hilfe" beside it as
    /// in the build folder, else "../share/<programm>/hilfe" where it is installed.
    static QString StandardVerzeichnis(const QString& programmOrdner, const QString& programm);
    /// Folder of the .qch files (default: StandardVerzeichnis of the program's folder).
    void SetVerzeichnis(const QString& verzeichnis) { verzeichnis_ = verzeichnis; }
    QString Verzeichnis() const { return verzeichnis_; }

    /// Opens help file `name` at its contents. False (after a message) if missing.
    bool Inhalt(const QString& name);
    /// Opens `name` at keyword `wort`. `ueber`: a modal dialog that is open now; the
    /// help window is made its child window so that it takes input meanwhile.
    bool Stichwort(const QString& name, const QString& wort, QWidget* ueber = nullptr);
    /// The window of `name` if it has been opened.
    HilfeFenster* Fenster(const QString& name) const;
    void Schliessen();

private:
    HilfeFenster* Oeffnen(const QString& name, QWidget* ueber);

    QWidget* eltern_;
    QString verzeichnis_;
    std::unique_ptr<QTemporaryDir> sammlungen_;
    QHash<QString, QPointer<HilfeFenster>> fenster_;
};

} // namespace plat
