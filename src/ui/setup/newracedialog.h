#pragma once

#include "common/language.h"
#include "files/settings.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {

// The new-race dialog: players, names, board size and options. Every race starts here, and
// the program comes back here after every race.
class NewRaceDialog : public QDialog {
    Q_OBJECT
  public:
    explicit NewRaceDialog(QWidget* parent = nullptr);

    // The size used for a race, written back into the size boxes.
    void showBoardSize(int columns, int rows);

    // Everything the dialog shows, the field dialog's choices included: what a race starts
    // with, what a loaded race takes where its file says nothing, what the settings file keeps.
    files::Settings settings() const;
    // Sets the controls as a player would.
    void applySettings(const files::Settings& s);

    bool extraMessages() const; // asked before the program ends
    bool fieldOn() const;       // the field dialog greys its choices out without it
    void showBuild();           // the build and release labels, once the splash has gone

  signals:
    void startRequested();
    void loadRequested();
    void networkRequested(); // "Сетевая гонка..."
    void replayRequested(); // "Просмотреть запись..."
    void helpRequested();
    void fieldRequested();
    void exitRequested(); // "X  Выход" or the close box: the program's exit sequence decides
    void languageChosen(ui::Language language); // "Язык / Language", by the player

  public slots:
    void reject() override; // Esc does not close the dialog

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override; // a new language: every text again

  private:
    void build();
    // Runs setTexts now and whenever the language changes.
    void translated(std::function<void()> setTexts);
    void retranslate();
    void fullScreenToggled();

    std::array<QRadioButton*, 7> playerCounts_{};
    std::array<QLineEdit*, 8> names_{};
    QLineEdit* rows_ = nullptr;
    QLineEdit* columns_ = nullptr;
    QLabel* rowsLabel_ = nullptr;
    QLabel* columnsLabel_ = nullptr;
    QLabel* build_ = nullptr;
    QLabel* date_ = nullptr;
    QCheckBox* fullScreen_ = nullptr;
    QCheckBox* phrases_ = nullptr;
    QCheckBox* manual_ = nullptr;
    QCheckBox* guidance_ = nullptr;
    QCheckBox* sound_ = nullptr;
    QCheckBox* extraMessages_ = nullptr;
    QCheckBox* field_ = nullptr;
    QPushButton* load_ = nullptr;
    QComboBox* scale_ = nullptr;
    QComboBox* level_ = nullptr;
    QComboBox* pace_ = nullptr;
    std::array<QCheckBox*, 8> computer_{};
    // The field dialog's choices, which have no control here.
    bool largeField_ = true, verticalField_ = false, hatchedField_ = false, realTimePig_ = false;
    QComboBox* language_ = nullptr;
    bool buildShown_ = false;
    std::vector<std::function<void()>> texts_;
    bool centred_ = false;
};

} // namespace ui
