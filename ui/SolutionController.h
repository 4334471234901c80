#pragma once
#include "SolutionListModel.h"
#include "chart/ChartData.h"
#include "output/SolutionStep.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace egd {

class PageContainer;

// Page 1 of the tab container: holds the last solution (steps and chart data) until it is
// cleared or replaced, shows it as a table and shares it as one tall image.
class SolutionController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app's controllers")
    // [{title, latexString}] in step order.
    Q_PROPERTY(QVariantList solutionSteps READ solutionStepList NOTIFY solutionChanged)
    Q_PROPERTY(int chartStepCount READ chartStepCount NOTIFY solutionChanged)
    Q_PROPERTY(QString manualImageName READ manualImageName NOTIFY solutionChanged)
    Q_PROPERTY(bool hasSolution READ hasSolution NOTIFY solutionChanged)
    Q_PROPERTY(bool manualButtonVisible READ manualButtonVisible NOTIFY solutionChanged)
    Q_PROPERTY(egd::SolutionListModel* tableModel READ tableModel CONSTANT)
    Q_PROPERTY(QStringList videoUrlStrings READ videoUrlStrings WRITE setVideoUrlStrings NOTIFY solutionChanged)
    // The screen's width in points; the share image's rows are laid out for it.
    Q_PROPERTY(qreal referenceWidth READ referenceWidth WRITE setReferenceWidth NOTIFY referenceWidthChanged)
    Q_PROPERTY(bool sharing READ isSharing NOTIFY sharingChanged)

public:
    explicit SolutionController(PageContainer* tabs = nullptr, QObject* parent = nullptr);
    ~SolutionController() override;

    const std::vector<SolutionStep>& solutionSteps() const { return solutionSteps_; }
    void setSolutionSteps(std::vector<SolutionStep> steps);
    const std::vector<ChartStep>& chartSteps() const { return chartSteps_; }
    void setChartSteps(std::vector<ChartStep> chartSteps);
    QString manualImageName() const { return manualImageName_; }
    void setManualImageName(const QString& name);
    QStringList videoUrlStrings() const { return videoUrlStrings_; }
    void setVideoUrlStrings(const QStringList& urls);

    QVariantList solutionStepList() const;
    int chartStepCount() const { return static_cast<int>(chartSteps_.size()); }
    bool hasSolution() const { return !solutionSteps_.empty(); }
    bool manualButtonVisible() const { return !manualImageName_.isEmpty(); }
    SolutionListModel* tableModel() { return &tableModel_; }
    qreal referenceWidth() const { return referenceWidth_; }
    void setReferenceWidth(qreal width);

    // The estimated height of step row `row` of section 0; 0 for a row that is not a step.
    Q_INVOKABLE int stepRowHeight(int row) const;

    // Forgets the solution and disables the page's tab.
    Q_INVOKABLE void clearSolution();
    Q_INVOKABLE void handleClearAllButton() { clearSolution(); }
    // Puts "Result" on the page's tab, enabled while there are steps.
    void refreshTabTitle();
    Q_INVOKABLE void viewWillAppear() { refreshTabTitle(); }
    Q_INVOKABLE void manualButtonPressed();

    // Renders the share image while the loading overlay shows and asks for the quality alert;
    // the image is offered once it is ready and the alert is dismissed, whichever comes last.
    Q_INVOKABLE void shareSolution();
    Q_INVOKABLE void tappedShareButton() { shareSolution(); }
    Q_INVOKABLE void shareAlertDismissed();
    bool isSharing() const { return sharing_; }
    // The last share image; null before the first share.
    QImage shareImage() const { return shareImage_; }
    // Writes the last share image as PNG (".png" is added when missing); false with a toast
    // when there is no image or it cannot be written.
    Q_INVOKABLE bool saveShareImage(const QUrl& file);
    // The share image of the current solution in the current palette, drawn at once.
    QImage renderShareImage() const;

signals:
    void solutionChanged();
    void referenceWidthChanged();
    void sharingChanged();
    void shareAlertRequested(const QString& title, const QString& message);
    // The image is on the clipboard and ready to be saved; the file offered first.
    void shareSheetRequested(const QUrl& folder, const QUrl& suggestedFile);

private:
    void updateTable();
    void drawShareImageAfterNextFrame();
    void finishShareImage();
    void presentShareSheetIfReady();

    PageContainer* tabs_;
    std::vector<SolutionStep> solutionSteps_;
    std::vector<ChartStep> chartSteps_;
    QString manualImageName_;
    QStringList videoUrlStrings_;
    SolutionListModel tableModel_;
    qreal referenceWidth_ = 390;
    bool sharing_ = false;
    bool shareImageReady_ = false;
    bool shareAlertDismissed_ = false;
    QImage shareImage_;
};

} // namespace egd
