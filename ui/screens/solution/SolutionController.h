#pragma once
#include "SolutionDocument.h"
#include "SolutionListModel.h"
#include "chart/ChartData.h"
#include "output/SolutionStep.h"
#include "solver/CalculationOutcome.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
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
    Q_PROPERTY(
        QStringList videoUrlStrings READ videoUrlStrings WRITE setVideoUrlStrings NOTIFY solutionChanged)
    // The screen's width in points; the share image's rows are laid out for it.
    Q_PROPERTY(qreal referenceWidth READ referenceWidth WRITE setReferenceWidth NOTIFY referenceWidthChanged)
    Q_PROPERTY(bool sharing READ isSharing NOTIFY sharingChanged)
    // The result as plain text ("t = 4.583411356"); empty without a solution.
    Q_PROPERTY(QString resultText READ resultText NOTIFY solutionChanged)

public:
    explicit SolutionController(PageContainer* tabs = nullptr, QObject* parent = nullptr);
    ~SolutionController() override;

    const std::vector<SolutionStep>& solutionSteps() const { return m_solutionSteps; }
    void setSolutionSteps(std::vector<SolutionStep> steps);
    const std::vector<ChartStep>& chartSteps() const { return m_chartSteps; }
    void setChartSteps(std::vector<ChartStep> chartSteps);
    QString manualImageName() const { return m_manualImageName; }
    void setManualImageName(const QString& name);
    // The quantity the solution solved for; none when it named none.
    void setSolvedQuantity(const std::optional<SolvedQuantity>& solved);
    QString resultText() const { return m_resultText; }
    QStringList videoUrlStrings() const { return m_videoUrlStrings; }
    void setVideoUrlStrings(const QStringList& urls);

    QVariantList solutionStepList() const;
    int chartStepCount() const { return static_cast<int>(m_chartSteps.size()); }
    bool hasSolution() const { return !m_solutionSteps.empty(); }
    bool manualButtonVisible() const { return !m_manualImageName.isEmpty(); }
    SolutionListModel* tableModel() { return &m_tableModel; }
    qreal referenceWidth() const { return m_referenceWidth; }
    void setReferenceWidth(qreal width);

    // The estimated height of step row `row` of section 0; 0 for a row that is not a step.
    Q_INVOKABLE int stepRowHeight(int row) const;

    // Forgets the solution and disables the page's tab.
    Q_INVOKABLE void clearSolution();
    // Puts "Result" on the page's tab, enabled while there are steps.
    Q_INVOKABLE void refreshTabTitle();
    // The page calls it whenever it is shown: the tab title, and the video links of the remote
    // configuration for the topic "EGD".
    Q_INVOKABLE void pageShown();
    // Where the video links come from; the remote configuration unless replaced.
    using VideoUrlSource = std::function<QStringList()>;
    void setVideoUrlSource(VideoUrlSource source) { m_videoUrlSource = std::move(source); }
    // Shows the manual of the solution, when it has one.
    Q_INVOKABLE void showManual();

    // The clipboard, each with a toast: the result as plain text, one step's LaTeX (by its
    // position in the step list), every step as one align* block. False when there is nothing.
    Q_INVOKABLE bool copyResult();
    Q_INVOKABLE bool copyStep(int stepIndex);
    Q_INVOKABLE bool copyAllSteps();

    // Renders the share image while the loading overlay shows and asks for the quality alert;
    // the image is offered once it is ready and the alert is dismissed, whichever comes last.
    Q_INVOKABLE void shareSolution();
    Q_INVOKABLE void shareAlertDismissed();
    bool isSharing() const { return m_sharing; }
    // The last share image; null before the first share.
    QImage shareImage() const { return m_shareImage; }
    // Writes the last share image as PNG (".png" is added when missing); false with a toast
    // when there is no image or it cannot be written.
    Q_INVOKABLE bool saveShareImage(const QUrl& file);
    // The share image of the current solution in the current palette, drawn at once.
    QImage renderShareImage() const;

    // The whole solution as pages, for the PDF and the printer (light colours, for paper).
    SolutionDocument document() const;
    // Asks the page for a file (pdfSaveRequested); savePdf writes it, with a toast either way.
    Q_INVOKABLE void exportPdf();
    Q_INVOKABLE bool savePdf(const QUrl& file);
    // The system's print dialog, then the printer.
    Q_INVOKABLE bool printSolution();

signals:
    void solutionChanged();
    void referenceWidthChanged();
    void sharingChanged();
    void shareAlertRequested(const QString& title, const QString& message);
    // The image is on the clipboard and ready to be saved; the file offered first.
    void shareSheetRequested(const QUrl& folder, const QUrl& suggestedFile);
    void pdfSaveRequested(const QUrl& folder, const QUrl& suggestedFile);

private:
    void updateTable();
    bool copyToClipboard(const QString& text);
    void drawShareImageAfterNextFrame();
    void finishShareImage();
    void presentShareSheetIfReady();

    PageContainer* m_tabs;
    std::vector<SolutionStep> m_solutionSteps;
    std::vector<ChartStep> m_chartSteps;
    QString m_manualImageName;
    QString m_resultText;
    QStringList m_videoUrlStrings;
    VideoUrlSource m_videoUrlSource;
    SolutionListModel m_tableModel;
    qreal m_referenceWidth = 390;
    bool m_sharing = false;
    bool m_shareImageReady = false;
    bool m_shareAlertDismissed = false;
    QImage m_shareImage;
};

} // namespace egd
