<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="AppName">
        <source>AppName</source>
        <extracomment>The app&apos;s display name</extracomment>
        <translation>Growth &amp; Decay</translation>
    </message>
    <message id="Assistance">
        <source>Assistance</source>
        <extracomment>Assistance</extracomment>
        <translation>How to use</translation>
    </message>
    <message id="Result">
        <source>Result</source>
        <extracomment>The final result in solution view</extracomment>
        <translation>Result</translation>
    </message>
    <message id="Input">
        <source>Input</source>
        <extracomment>Pagebar title for main calculate view</extracomment>
        <translation>Input</translation>
    </message>
    <message id="Calculate Title">
        <source>Calculate Title</source>
        <extracomment>Toolbar title for calculate view</extracomment>
        <translation>Growth &amp; Decay</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <extracomment>Clear</extracomment>
        <translation>Clear</translation>
    </message>
    <message id="noSolutionYet">
        <source>noSolutionYet</source>
        <extracomment>Shown on the result page before the first calculation</extracomment>
        <translation>Fill in three of the four quantities and press Calculate to see the solution here.</translation>
    </message>
    <message id="sharingImageQualityTitle">
        <source>sharingImageQualityTitle</source>
        <extracomment>Title of the alert shown while the share image is made</extracomment>
        <translation>Share solution</translation>
    </message>
    <message id="sharingImageQualityText">
        <source>sharingImageQualityText</source>
        <extracomment>Message of the alert shown while the share image is made</extracomment>
        <translation>Your solution is being drawn as one image with every step and the chart. Tap OK to save it; it is also copied to the clipboard.</translation>
    </message>
    <message id="shareButtonTitle">
        <source>shareButtonTitle</source>
        <extracomment>Accessible name of the share button on the result page</extracomment>
        <translation>Share</translation>
    </message>
    <message id="shareImageSaveTitle">
        <source>shareImageSaveTitle</source>
        <extracomment>Title of the dialog that saves the share image</extracomment>
        <translation>Save the solution as an image</translation>
    </message>
    <message id="shareImageSaved">
        <source>shareImageSaved</source>
        <extracomment>Toast after the share image was saved; it is on the clipboard too</extracomment>
        <translation>Image saved and copied to the clipboard</translation>
    </message>
    <message id="shareImageSaveFailed">
        <source>shareImageSaveFailed</source>
        <extracomment>Toast when the share image cannot be saved</extracomment>
        <translation>The image could not be saved</translation>
    </message>
    <message id="Fill in your given numbers:">
        <source>Fill in your given numbers:</source>
        <extracomment>Fill in your given numbers:</extracomment>
        <translation>Fill in three of the four quantities:</translation>
    </message>
    <message id="segmentFactor">
        <source>segmentFactor</source>
        <extracomment>Growth mode switch: growth given as a factor a</extracomment>
        <translation>Factor a</translation>
    </message>
    <message id="segmentRate">
        <source>segmentRate</source>
        <extracomment>Growth mode switch: growth given as a rate r</extracomment>
        <translation>Rate r</translation>
    </message>
    <message id="segmentPercentage">
        <source>segmentPercentage</source>
        <extracomment>Growth mode switch: growth given as a percentage p</extracomment>
        <translation>Percent p</translation>
    </message>
    <message id="Your Input">
        <source>Your Input</source>
        <extracomment>The input title in solution view</extracomment>
        <translation>Your input</translation>
    </message>
    <message id="Expand">
        <source>Expand</source>
        <extracomment>Expand</extracomment>
        <translation>Expand</translation>
    </message>
    <message id="Modified Input">
        <source>Modified Input</source>
        <extracomment>Modified Input</extracomment>
        <translation>Modified input</translation>
    </message>
    <message id="recommendedVideoIfUnclear">
        <source>recommendedVideoIfUnclear</source>
        <extracomment>Recommended video if unclear</extracomment>
        <translation>Recommended video if anything is unclear</translation>
    </message>
    <message id="touchTounlock">
        <source>touchTounlock</source>
        <extracomment>Touch to unlock</extracomment>
        <translation>Tap to unlock the videos</translation>
    </message>
    <message id="dsgvoYoutubeTitle">
        <source>dsgvoYoutubeTitle</source>
        <extracomment>Youtube Privacy Policy</extracomment>
        <translation>Videos from YouTube</translation>
    </message>
    <message id="dsgvoYoutubeText">
        <source>dsgvoYoutubeText</source>
        <extracomment>Youtube Dsgvo Text</extracomment>
        <translation>The tutorial videos are played by YouTube. When you accept, the app loads them from YouTube, which then receives your IP address and data about your device and may set cookies. Nothing is loaded from YouTube before you accept. You can withdraw your consent at any time with the lock button above the videos.</translation>
    </message>
    <message id="dsgvoAccept">
        <source>dsgvoAccept</source>
        <extracomment>Accept</extracomment>
        <translation>Accept</translation>
    </message>
    <message id="dsgvoDecline">
        <source>dsgvoDecline</source>
        <extracomment>Decline</extracomment>
        <translation>Decline</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <extracomment>Cancel</extracomment>
        <translation>Cancel</translation>
    </message>
    <message id="Addition">
        <source>Addition</source>
        <extracomment>to add/ to sum</extracomment>
        <translation>Add</translation>
    </message>
    <message id="Subtraction">
        <source>Subtraction</source>
        <extracomment>to subtract</extracomment>
        <translation>Subtract</translation>
    </message>
    <message id="Multiplication">
        <source>Multiplication</source>
        <extracomment>to multiply</extracomment>
        <translation>Multiply</translation>
    </message>
    <message id="Division">
        <source>Division</source>
        <extracomment>to devide</extracomment>
        <translation>Divide</translation>
    </message>
    <message id="Rate">
        <source>Rate</source>
        <extracomment>Rate</extracomment>
        <translation>Rate</translation>
    </message>
    <message id="Send">
        <source>Send</source>
        <extracomment>Send</extracomment>
        <translation>Send</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <extracomment>Close</extracomment>
        <translation>Close</translation>
    </message>
    <message id="Thanks">
        <source>Thanks</source>
        <extracomment>Thanks</extracomment>
        <translation>Thank you!</translation>
    </message>
    <message id="Cancel (math)">
        <source>Cancel (math)</source>
        <extracomment>Cancel (math)</extracomment>
        <translation>Cancel the fraction</translation>
    </message>
    <message id="Extract a root">
        <source>Extract a root</source>
        <extracomment>Extract a root</extracomment>
        <translation>Extract a root</translation>
    </message>
    <message id="Calculate power">
        <source>Calculate power</source>
        <extracomment>Calculate power</extracomment>
        <translation>Calculate the power</translation>
    </message>
    <message id="Calculate logarithm">
        <source>Calculate logarithm</source>
        <extracomment>Calculate logarithm</extracomment>
        <translation>Calculate the logarithm</translation>
    </message>
    <message id="Choosen Formula">
        <source>Choosen Formula</source>
        <extracomment>Choosen Formula</extracomment>
        <translation>Chosen formula</translation>
    </message>
    <message id="notEnoughInputValues">
        <source>notEnoughInputValues</source>
        <extracomment>notEnoughInputValues</extracomment>
        <translation>Please fill in three of the four fields.</translation>
    </message>
    <message id="inputParameterError">
        <source>inputParameterError</source>
        <extracomment>inputParameterError</extracomment>
        <translation>This is not a number. Please check the marked field.</translation>
    </message>
    <message id="fractionIncomplete">
        <source>fractionIncomplete</source>
        <extracomment>fractionIncomplete</extracomment>
        <translation>A fraction needs a number on both sides of the /.</translation>
    </message>
    <message id="inputZeroInDenominator">
        <source>inputZeroInDenominator</source>
        <extracomment>inputZeroInDenominator</extracomment>
        <translation>The denominator of a fraction must not be zero.</translation>
    </message>
    <message id="toManyNaturalConstantsInSubstring">
        <source>toManyNaturalConstantsInSubstring</source>
        <extracomment>toManyNaturalConstantsInSubstring</extracomment>
        <translation>Use at most one constant (π or e) in each number.</translation>
    </message>
    <message id="naturalConstantInWrongPositionOfSubstring">
        <source>naturalConstantInWrongPositionOfSubstring</source>
        <extracomment>naturalConstantInWrongPositionOfSubstring</extracomment>
        <translation>A constant or variable must stand at the end of a number, as in 2π.</translation>
    </message>
    <message id="toManyVariablesInSubstring">
        <source>toManyVariablesInSubstring</source>
        <extracomment>toManyVariablesInSubstring</extracomment>
        <translation>A number may contain at most one variable.</translation>
    </message>
    <message id="History">
        <source>History</source>
        <extracomment>Left Menu: navigate to history / Toolbar title for history view</extracomment>
        <translation>History</translation>
    </message>
    <message id="Clear History">
        <source>Clear History</source>
        <extracomment>Alert view title for clearing history</extracomment>
        <translation>Clear History</translation>
    </message>
    <message id="Are you sure to delete your whole history?">
        <source>Are you sure to delete your whole history?</source>
        <extracomment>Alert view message for clearing history</extracomment>
        <translation>Are you sure you want to delete your whole history?</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <extracomment>Swipe action that deletes one history entry</extracomment>
        <translation>Delete</translation>
    </message>
    <message id="introduction">
        <source>introduction</source>
        <extracomment>Left Menu: Introduction</extracomment>
        <translation>Introduction</translation>
    </message>
    <message id="privacyPolicy">
        <source>privacyPolicy</source>
        <extracomment>Left Menu: Privacy Policy</extracomment>
        <translation>Privacy Policy</translation>
    </message>
    <message id="Discord">
        <source>Discord</source>
        <extracomment>Discord</extracomment>
        <translation>Community chat</translation>
    </message>
    <message id="Rate this App">
        <source>Rate this App</source>
        <extracomment>Left Menu: Rate this App</extracomment>
        <translation>Rate this App</translation>
    </message>
    <message id="Visit us:">
        <source>Visit us:</source>
        <extracomment>Left Menu: Section Header: Contact</extracomment>
        <translation>Visit us:</translation>
    </message>
    <message id="All in one:">
        <source>All in one:</source>
        <extracomment>Left Menu: Section Header: Multi apps</extracomment>
        <translation>All in one:</translation>
    </message>
    <message id="Other apps:">
        <source>Other apps:</source>
        <extracomment>Left Menu: Section Header: Single apps</extracomment>
        <translation>Other apps:</translation>
    </message>
    <message id="noInternet">
        <source>noInternet</source>
        <extracomment>No internet</extracomment>
        <translation>No internet connection</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <extracomment>OK</extracomment>
        <translation>OK</translation>
    </message>
    <message id="appearanceTitle">
        <source>appearanceTitle</source>
        <extracomment>Side menu: heading of the light/dark appearance choice</extracomment>
        <translation>Appearance</translation>
    </message>
    <message id="appearanceSystem">
        <source>appearanceSystem</source>
        <extracomment>Appearance choice in the side menu: follow the desktop&apos;s light or dark appearance</extracomment>
        <translation>System</translation>
    </message>
    <message id="appearanceLight">
        <source>appearanceLight</source>
        <extracomment>Appearance choice in the side menu: always light</extracomment>
        <translation>Light</translation>
    </message>
    <message id="appearanceDark">
        <source>appearanceDark</source>
        <extracomment>Appearance choice in the side menu: always dark</extracomment>
        <translation>Dark</translation>
    </message>
    <message id="historyNotSaved">
        <source>historyNotSaved</source>
        <extracomment>Toast when a calculation or a history change could not be written to disk (another copy of the app holds the settings, or the disk is full). It is kept and saved again later.</extracomment>
        <translation>Your history could not be saved just now. It is kept and saved again with your next change.</translation>
    </message>
    <message id="settingsUnreadableTitle">
        <source>settingsUnreadableTitle</source>
        <extracomment>Alert at start when the stored settings and history could not be read. The app starts empty; %1 is where the unreadable file was kept.</extracomment>
        <translation>Saved data could not be read</translation>
    </message>
    <message id="settingsUnreadableMessage">
        <source>settingsUnreadableMessage</source>
        <extracomment>Alert at start when the stored settings and history could not be read. The app starts empty; %1 is where the unreadable file was kept.</extracomment>
        <translation>Your settings and history could not be read, so the app starts without them. The old file was kept as %1</translation>
    </message>
    <message id="next">
        <source>next</source>
        <extracomment>Next</extracomment>
        <translation>Next</translation>
    </message>
    <message id="letsStart">
        <source>letsStart</source>
        <extracomment>Let&apos;s start</extracomment>
        <translation>Let&apos;s start</translation>
    </message>
    <message id="onboardingA">
        <source>onboardingA</source>
        <extracomment>onboardingA</extracomment>
        <translation>Welcome to “§appname”! Type three of the four values of N(t) = N₀ · aᵗ on the keypad, leave the fourth field empty, and the calculator finds it.</translation>
    </message>
    <message id="onboardingB">
        <source>onboardingB</source>
        <extracomment>onboardingB</extracomment>
        <translation>Choose how the growth is given: as the factor a, as the rate r (a = 1 + r) or as the percentage p (a = 1 + p/100). Fractions such as 3/4, brackets, π and e are welcome in every field.</translation>
    </message>
    <message id="onboardingC">
        <source>onboardingC</source>
        <extracomment>onboardingC</extracomment>
        <translation>Tap Calculate: you get the missing value together with every step of the way, written out as formulas and kept as exact fractions wherever possible.</translation>
    </message>
    <message id="onboardingD">
        <source>onboardingD</source>
        <extracomment>onboardingD</extracomment>
        <translation>Below the steps the chart draws the growth or decay curve. Touch it, or point at it, to read off the value at any time.</translation>
    </message>
    <message id="onboardingE">
        <source>onboardingE</source>
        <extracomment>onboardingE</extracomment>
        <translation>Every calculation is kept in the history of the side menu. Pick one to bring its values back into the calculator, and off you go!</translation>
    </message>
    <message id="onboardingYoutube1">
        <source>onboardingYoutube1</source>
        <extracomment>onboardingYoutube1</extracomment>
        <translation>Below a solution, “§appname” recommends short tutorial videos. At first they are covered: playing them connects to the video service.</translation>
    </message>
    <message id="onboardingYoutube2">
        <source>onboardingYoutube2</source>
        <extracomment>onboardingYoutube2</extracomment>
        <translation>To show the videos, tap the button on their cover and accept the video service&apos;s privacy terms.</translation>
    </message>
    <message id="onboardingYoutube3">
        <source>onboardingYoutube3</source>
        <extracomment>onboardingYoutube3</extracomment>
        <translation>The lock button beside the videos opens those terms again. Decline there, and the videos are covered once more.</translation>
    </message>
    <message id="onboardingYoutube4">
        <source>onboardingYoutube4</source>
        <extracomment>onboardingYoutube4</extracomment>
        <translation>Tap a video to play it right there, under your solution.</translation>
    </message>
    <message id="onboardingYoutube5">
        <source>onboardingYoutube5</source>
        <extracomment>onboardingYoutube5</extracomment>
        <translation>The manual button brings you back to this guide whenever you need it.</translation>
    </message>
    <message id="dsgvoTitlePro">
        <source>dsgvoTitlePro</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>Privacy</translation>
    </message>
    <message id="dsgvoTextPro">
        <source>dsgvoTextPro</source>
        <extracomment>dsgvoTextPro</extracomment>
        <translation>Your calculations, your history and your settings are stored on this device.

The app keeps an analytics log on this device: which screens and buttons you use and, for every calculation, its inputs and solution steps (also when you share a solution or reopen one from the history). When an analytics address is configured, the log is sent there. “Clear History” also removes the calculations from this log. You can switch analytics off in the side menu; while they are off, nothing is logged or sent.

Tutorial videos contact the video service only after you have agreed to its privacy terms.</translation>
    </message>
    <message id="languageSetting">
        <source>languageSetting</source>
        <extracomment>Left Menu: the app&apos;s language</extracomment>
        <translation>Language</translation>
    </message>
    <message id="languageSystem">
        <source>languageSystem</source>
        <extracomment>Language setting: follow the desktop&apos;s language</extracomment>
        <translation>System</translation>
    </message>
    <message id="languageNextStart">
        <source>languageNextStart</source>
        <extracomment>Language setting: the choice applies from the next start</extracomment>
        <translation>The app shows the chosen language from its next start.</translation>
    </message>
    <message id="modePictureFactorTitle">
        <source>modePictureFactorTitle</source>
        <extracomment>Mode picture: growth given as a factor a</extracomment>
        <translation>Growth as factor a</translation>
    </message>
    <message id="modePictureFactorNote">
        <source>modePictureFactorNote</source>
        <extracomment>Mode picture: what the factor a tells (keep the formulas)</extracomment>
        <translation>a &gt; 1 grows, 0 &lt; a &lt; 1 decays</translation>
    </message>
    <message id="modePictureRateTitle">
        <source>modePictureRateTitle</source>
        <extracomment>Mode picture: growth given as a rate r</extracomment>
        <translation>Growth as rate r</translation>
    </message>
    <message id="modePictureRateNote">
        <source>modePictureRateNote</source>
        <extracomment>Mode picture: how the rate r gives the factor (keep the formulas)</extracomment>
        <translation>a = 1 + r;  r &lt; 0 decays</translation>
    </message>
    <message id="modePicturePercentageTitle">
        <source>modePicturePercentageTitle</source>
        <extracomment>Mode picture: growth given as a percentage p</extracomment>
        <translation>Growth as percentage p</translation>
    </message>
    <message id="modePicturePercentageNote">
        <source>modePicturePercentageNote</source>
        <extracomment>Mode picture: how the percentage p gives the factor (keep the formulas)</extracomment>
        <translation>a = 1 + p/100;  p &lt; 0 decays</translation>
    </message>
    <message id="manualTitle">
        <source>manualTitle</source>
        <extracomment>Manual picture: title</extracomment>
        <translation>How to enter your numbers</translation>
    </message>
    <message id="manualIntro1">
        <source>manualIntro1</source>
        <extracomment>Manual picture: introduction, first of two lines (about 38 characters each)</extracomment>
        <translation>Give three of the four quantities;</translation>
    </message>
    <message id="manualIntro2">
        <source>manualIntro2</source>
        <extracomment>Manual picture: introduction, second line</extracomment>
        <translation>the calculator finds the fourth.</translation>
    </message>
    <message id="manualStep1">
        <source>manualStep1</source>
        <extracomment>Manual picture: heading of step 1</extracomment>
        <translation>Choose how the growth is given</translation>
    </message>
    <message id="manualFactor">
        <source>manualFactor</source>
        <extracomment>Manual picture: label of the factor box (short)</extracomment>
        <translation>a · factor</translation>
    </message>
    <message id="manualRate">
        <source>manualRate</source>
        <extracomment>Manual picture: label of the rate box (short)</extracomment>
        <translation>r · rate</translation>
    </message>
    <message id="manualPercentage">
        <source>manualPercentage</source>
        <extracomment>Manual picture: label of the percentage box (short)</extracomment>
        <translation>p · percentage</translation>
    </message>
    <message id="manualSameGrowth">
        <source>manualSameGrowth</source>
        <extracomment>Manual picture: the three examples mean the same growth</extracomment>
        <translation>All three mean +5 % per unit of time.</translation>
    </message>
    <message id="manualDecay">
        <source>manualDecay</source>
        <extracomment>Manual picture: how decay is entered</extracomment>
        <translation>Decay: a below 1 (a = 0.95), or r, p below 0.</translation>
    </message>
    <message id="manualStep2">
        <source>manualStep2</source>
        <extracomment>Manual picture: heading of step 2</extracomment>
        <translation>Fill in three of the four fields</translation>
    </message>
    <message id="manualEmpty1">
        <source>manualEmpty1</source>
        <extracomment>Manual picture: the empty field, first of two lines</extracomment>
        <translation>The empty field is calculated; it turns</translation>
    </message>
    <message id="manualEmpty2">
        <source>manualEmpty2</source>
        <extracomment>Manual picture: the empty field, second line</extracomment>
        <translation>grey once the other three hold a number.</translation>
    </message>
    <message id="manualStep3">
        <source>manualStep3</source>
        <extracomment>Manual picture: heading of step 3</extracomment>
        <translation>Type with the keypad</translation>
    </message>
    <message id="manualDecimal">
        <source>manualDecimal</source>
        <extracomment>Manual picture: keypad example 12.5</extracomment>
        <translation>decimal number, with a point</translation>
    </message>
    <message id="manualFraction">
        <source>manualFraction</source>
        <extracomment>Manual picture: keypad example 3/4</extracomment>
        <translation>fraction; also (1)/(3)</translation>
    </message>
    <message id="manualConstant">
        <source>manualConstant</source>
        <extracomment>Manual picture: keypad example 2π, e</extracomment>
        <translation>π or e, at the end of a number</translation>
    </message>
    <message id="manualSign">
        <source>manualSign</source>
        <extracomment>Manual picture: the sign key</extracomment>
        <translation>switches the sign</translation>
    </message>
    <message id="manualDelete">
        <source>manualDelete</source>
        <extracomment>Manual picture: the delete key</extracomment>
        <translation>deletes before the cursor</translation>
    </message>
    <message id="manualStep4">
        <source>manualStep4</source>
        <extracomment>Manual picture: heading of step 4 (✓ is the calculate key)</extracomment>
        <translation>Press ✓ to calculate</translation>
    </message>
    <message id="manualResult1">
        <source>manualResult1</source>
        <extracomment>Manual picture: what the result page shows, first of two lines</extracomment>
        <translation>The Result page shows every step and the</translation>
    </message>
    <message id="manualResult2">
        <source>manualResult2</source>
        <extracomment>Manual picture: what the result page shows, second line</extracomment>
        <translation>growth curve; the history keeps your input.</translation>
    </message>
    <message id="manualOrange">
        <source>manualOrange</source>
        <extracomment>Manual picture: meaning of an orange field</extracomment>
        <translation>orange: this field is still missing</translation>
    </message>
    <message id="manualRed">
        <source>manualRed</source>
        <extracomment>Manual picture: meaning of a red field</extracomment>
        <translation>red: this entry cannot be read</translation>
    </message>
    <message id="manualClear">
        <source>manualClear</source>
        <extracomment>Manual picture: what Clear does</extracomment>
        <translation>Clear empties all fields</translation>
    </message>
    <message id="manualZoom">
        <source>manualZoom</source>
        <extracomment>Manual picture: how to zoom the picture</extracomment>
        <translation>Pinch or hold Ctrl and scroll to zoom.</translation>
    </message>
    <message id="pasteLeftOutCharacters">
        <source>pasteLeftOutCharacters</source>
        <extracomment>Toast after pasting into a field: %0 lists the characters that no key types</extracomment>
        <translation>Left out what no key types: %0</translation>
    </message>
    <message id="copiedToClipboard">
        <source>copiedToClipboard</source>
        <extracomment>Toast after the result or steps were put on the clipboard</extracomment>
        <translation>Copied to the clipboard</translation>
    </message>
    <message id="copyStep">
        <source>copyStep</source>
        <extracomment>Solution page: button beside a step that copies its LaTeX</extracomment>
        <translation>Copy</translation>
    </message>
    <message id="copyStepTip">
        <source>copyStepTip</source>
        <extracomment>Tip of the Copy button beside a step</extracomment>
        <translation>Copy this step as LaTeX</translation>
    </message>
    <message id="copyAllSteps">
        <source>copyAllSteps</source>
        <extracomment>Solution page: button that copies every step as one LaTeX align* block</extracomment>
        <translation>Copy all steps as LaTeX</translation>
    </message>
    <message id="menuButtonName">
        <source>menuButtonName</source>
        <extracomment>Name and tip of the toolbar button that opens the side menu</extracomment>
        <translation>Menu</translation>
    </message>
    <message id="changeSignKeyName">
        <source>changeSignKeyName</source>
        <extracomment>Name and tip of the keypad key that turns the number in the field negative or positive</extracomment>
        <translation>Change sign</translation>
    </message>
    <message id="calculateButtonName">
        <source>calculateButtonName</source>
        <extracomment>Name and tip of the keypad key that calculates</extracomment>
        <translation>Calculate</translation>
    </message>
    <message id="editHistory">
        <source>editHistory</source>
        <extracomment>Name and tip of the history&apos;s edit button (delete and reorder rows)</extracomment>
        <translation>Edit</translation>
    </message>
    <message id="historyEmptyHint">
        <source>historyEmptyHint</source>
        <extracomment>Shown on the history page while it holds no calculation</extracomment>
        <translation>No calculations yet. Every calculation you make is kept here.</translation>
    </message>
    <message id="historyRowDeleted">
        <source>historyRowDeleted</source>
        <extracomment>History: the bar shown after a row was deleted, with the Undo button</extracomment>
        <translation>Calculation deleted</translation>
    </message>
    <message id="undoDelete">
        <source>undoDelete</source>
        <extracomment>History: button that puts the deleted row back</extracomment>
        <translation>Undo</translation>
    </message>
    <message id="shortcutsHeading">
        <source>shortcutsHeading</source>
        <extracomment>Heading of the list of keyboard shortcuts in the manual</extracomment>
        <translation>Keyboard</translation>
    </message>
    <message id="shortcutCalculate">
        <source>shortcutCalculate</source>
        <extracomment>Manual, keyboard shortcut: Enter calculates</extracomment>
        <translation>Calculate</translation>
    </message>
    <message id="shortcutBack">
        <source>shortcutBack</source>
        <extracomment>Manual, keyboard shortcut: Esc goes back from the result or history to the input, closes sheets, menus and alerts</extracomment>
        <translation>Back to the input; close a sheet, menu or alert</translation>
    </message>
    <message id="shortcutCaret">
        <source>shortcutCaret</source>
        <extracomment>Manual, keyboard shortcut: caret keys in the fields (Shift selects, Ctrl jumps a number)</extracomment>
        <translation>Move the caret; with Shift select, with Ctrl jump a whole number</translation>
    </message>
    <message id="shortcutClipboard">
        <source>shortcutClipboard</source>
        <extracomment>Manual, keyboard shortcut: copy, cut and paste in the fields; on the result page Ctrl+C copies the result</extracomment>
        <translation>Copy, cut and paste in a field; on the result page Ctrl+C copies the result</translation>
    </message>
    <message id="shortcutUndo">
        <source>shortcutUndo</source>
        <extracomment>Manual, keyboard shortcut: undo and redo in the fields</extracomment>
        <translation>Undo and redo in the fields</translation>
    </message>
    <message id="shortcutSave">
        <source>shortcutSave</source>
        <extracomment>Manual, keyboard shortcut: save the share image</extracomment>
        <translation>Save the share image</translation>
    </message>
    <message id="shortcutHistory">
        <source>shortcutHistory</source>
        <extracomment>Manual, keyboard shortcut: open the history</extracomment>
        <translation>History</translation>
    </message>
    <message id="shortcutNew">
        <source>shortcutNew</source>
        <extracomment>Manual, keyboard shortcut: new calculation (Clear)</extracomment>
        <translation>New calculation</translation>
    </message>
    <message id="shortcutManual">
        <source>shortcutManual</source>
        <extracomment>Manual, keyboard shortcut: this manual</extracomment>
        <translation>This manual</translation>
    </message>
    <message id="shortcutQuit">
        <source>shortcutQuit</source>
        <extracomment>Manual, keyboard shortcut: quit the app</extracomment>
        <translation>Quit</translation>
    </message>
    <message id="manualFocus">
        <source>manualFocus</source>
        <extracomment>Manual picture: legend of the blue border of the field being edited</extracomment>
        <translation>blue: the field you are typing in</translation>
    </message>
    <message id="speechEquals">
        <source>speechEquals</source>
        <extracomment>Spoken formula for screen readers: an equation; %1 the left side, %2 the right side</extracomment>
        <translation>%1 equals %2</translation>
    </message>
    <message id="speechPlus">
        <source>speechPlus</source>
        <extracomment>Spoken formula: the plus sign</extracomment>
        <translation>plus</translation>
    </message>
    <message id="speechMinus">
        <source>speechMinus</source>
        <extracomment>Spoken formula: the minus of a subtraction (5 − 2)</extracomment>
        <translation>minus</translation>
    </message>
    <message id="speechNegative">
        <source>speechNegative</source>
        <extracomment>Spoken formula: the sign of a negative number (−0.1 in 1 + (−0.1)), not a subtraction</extracomment>
        <translation>minus</translation>
    </message>
    <message id="speechTimes">
        <source>speechTimes</source>
        <extracomment>Spoken formula: the multiplication dot</extracomment>
        <translation>times</translation>
    </message>
    <message id="speechDividedBy">
        <source>speechDividedBy</source>
        <extracomment>Spoken formula: division (: or /)</extracomment>
        <translation>divided by</translation>
    </message>
    <message id="speechApproximately">
        <source>speechApproximately</source>
        <extracomment>Spoken formula: the approximately-equal sign; %1 the left side, %2 the right side</extracomment>
        <translation>%1 is approximately %2</translation>
    </message>
    <message id="speechLessThan">
        <source>speechLessThan</source>
        <extracomment>Spoken formula: %1 &lt; %2, %1 being the smaller side</extracomment>
        <translation>%1 is less than %2</translation>
    </message>
    <message id="speechGreaterThan">
        <source>speechGreaterThan</source>
        <extracomment>Spoken formula: %1 &gt; %2, %1 being the greater side</extracomment>
        <translation>%1 is greater than %2</translation>
    </message>
    <message id="speechBothSides">
        <source>speechBothSides</source>
        <extracomment>Spoken formula: the bar before the operation applied to both sides of an equation (| :100)</extracomment>
        <translation>on both sides:</translation>
    </message>
    <message id="speechLogBothSides">
        <source>speechLogBothSides</source>
        <extracomment>Spoken formula: the step that takes the logarithm to the base %1 of both sides of an equation (| log₀.₉)</extracomment>
        <translation>take the logarithm to base %1 of both sides</translation>
    </message>
    <message id="speechRootBothSides">
        <source>speechRootBothSides</source>
        <extracomment>Spoken formula: the step that takes the root of degree %1 of both sides of an equation (| ⁵√ )</extracomment>
        <translation>take the root of degree %1 of both sides</translation>
    </message>
    <message id="speechFraction">
        <source>speechFraction</source>
        <extracomment>Spoken formula: a fraction; %1 numerator, %2 denominator</extracomment>
        <translation>the fraction %1 over %2</translation>
    </message>
    <message id="speechPower">
        <source>speechPower</source>
        <extracomment>Spoken formula: a power; %1 base, %2 exponent</extracomment>
        <translation>%1 to the power of %2</translation>
    </message>
    <message id="speechSquareRoot">
        <source>speechSquareRoot</source>
        <extracomment>Spoken formula: square root of %1</extracomment>
        <translation>square root of %1</translation>
    </message>
    <message id="speechRoot">
        <source>speechRoot</source>
        <extracomment>Spoken formula: root of %1 with the degree %2</extracomment>
        <translation>root of degree %2 of %1</translation>
    </message>
    <message id="speechLogBase">
        <source>speechLogBase</source>
        <extracomment>Spoken formula: logarithm to the base %1 of %2</extracomment>
        <translation>log base %1 of %2</translation>
    </message>
    <message id="speechLog">
        <source>speechLog</source>
        <extracomment>Spoken formula: logarithm of %1</extracomment>
        <translation>log of %1</translation>
    </message>
    <message id="speechFunctionOf">
        <source>speechFunctionOf</source>
        <extracomment>Spoken formula: a function %1 applied to %2 (N of t)</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message id="speechSubscript">
        <source>speechSubscript</source>
        <extracomment>Spoken formula: %1 with the index %2 (N zero)</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message id="speechZero">
        <source>speechZero</source>
        <extracomment>Spoken formula: the index 0 (N zero)</extracomment>
        <translation>zero</translation>
    </message>
    <message id="speechPi">
        <source>speechPi</source>
        <extracomment>Spoken formula: the constant pi</extracomment>
        <translation>pi</translation>
    </message>
    <message id="speechOpenBracket">
        <source>speechOpenBracket</source>
        <extracomment>Spoken formula: an opening bracket</extracomment>
        <translation>open bracket</translation>
    </message>
    <message id="speechCloseBracket">
        <source>speechCloseBracket</source>
        <extracomment>Spoken formula: a closing bracket</extracomment>
        <translation>close bracket</translation>
    </message>
    <message id="pictureGrowthFactor">
        <source>pictureGrowthFactor</source>
        <extracomment>Onboarding picture of the growth modes: the word beside the letter a (short)</extracomment>
        <translation>growth factor</translation>
    </message>
    <message id="pictureRate">
        <source>pictureRate</source>
        <extracomment>Onboarding picture of the growth modes: the word beside the letter r (short)</extracomment>
        <translation>rate</translation>
    </message>
    <message id="picturePercentage">
        <source>picturePercentage</source>
        <extracomment>Onboarding picture of the growth modes: the word beside the letter p (short)</extracomment>
        <translation>percentage</translation>
    </message>
    <message id="exportPdf">
        <source>exportPdf</source>
        <extracomment>Solution page: button that saves the whole solution as a PDF document</extracomment>
        <translation>Export as PDF</translation>
    </message>
    <message id="printSolution">
        <source>printSolution</source>
        <extracomment>Solution page: button that prints the whole solution; also the print dialog&apos;s title</extracomment>
        <translation>Print</translation>
    </message>
    <message id="pdfSaveTitle">
        <source>pdfSaveTitle</source>
        <extracomment>Title of the dialog that saves the solution as a PDF document</extracomment>
        <translation>Save the solution as PDF</translation>
    </message>
    <message id="pdfSaved">
        <source>pdfSaved</source>
        <extracomment>Toast after the solution was saved as PDF; %1 the file</extracomment>
        <translation>PDF saved: %1</translation>
    </message>
    <message id="pdfNotSaved">
        <source>pdfNotSaved</source>
        <extracomment>Toast when the solution could not be saved as PDF; %1 the reason</extracomment>
        <translation>The PDF could not be saved: %1</translation>
    </message>
    <message id="printFailed">
        <source>printFailed</source>
        <extracomment>Toast when the printer could not be used</extracomment>
        <translation>The solution could not be printed</translation>
    </message>
    <message id="solutionDocumentTitle">
        <source>solutionDocumentTitle</source>
        <extracomment>Heading of the printed solution and the title of its PDF</extracomment>
        <translation>Exponential growth and decay: solution</translation>
    </message>
    <message id="solutionDocumentFooter">
        <source>solutionDocumentFooter</source>
        <extracomment>Foot of every page of the printed solution: %1 the app&apos;s name, %2 the date</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message id="shortcutPrint">
        <source>shortcutPrint</source>
        <extracomment>Manual, keyboard shortcut: print the solution</extracomment>
        <translation>Print the solution</translation>
    </message>
    <message id="licences">
        <source>licences</source>
        <extracomment>Left Menu: the app's version and the licences of the app and of the fonts it carries / Toolbar title of that screen</extracomment>
        <translation>Licences</translation>
    </message>
    <message id="licencesVersion">
        <source>licencesVersion</source>
        <extracomment>Licences: the app's version; %1 is the version number</extracomment>
        <translation>Version %1</translation>
    </message>
    <message id="licencesAppLicence">
        <source>licencesAppLicence</source>
        <extracomment>Licences: the app's licence; %1 is the licence's English name</extracomment>
        <translation>This app is free software under the %1.</translation>
    </message>
    <message id="licencesBundled">
        <source>licencesBundled</source>
        <extracomment>Licences: heading above the fonts and other parts the app carries from others</extracomment>
        <translation>Fonts and other parts by others</translation>
    </message>
    <message id="licencesShowText">
        <source>licencesShowText</source>
        <extracomment>Licences: button that opens the full text of a licence</extracomment>
        <translation>Show licence text</translation>
    </message>
    <message id="licencesHideText">
        <source>licencesHideText</source>
        <extracomment>Licences: button that closes the full text of a licence</extracomment>
        <translation>Hide licence text</translation>
    </message>
    <message id="analyticsSetting">
        <source>analyticsSetting</source>
        <extracomment>Left Menu: usage analytics</extracomment>
        <translation>Usage analytics</translation>
    </message>
    <message id="analyticsOn">
        <source>analyticsOn</source>
        <extracomment>Analytics switch: on</extracomment>
        <translation>On</translation>
    </message>
    <message id="analyticsOff">
        <source>analyticsOff</source>
        <extracomment>Analytics switch: off</extracomment>
        <translation>Off</translation>
    </message>
    <message id="growthUndeterminedAtTimeZero">
        <source>growthUndeterminedAtTimeZero</source>
        <extracomment>growthUndeterminedAtTimeZero</extracomment>
        <translation>With t = 0 the growth cannot be determined: every growth gives N(t) = N0 there. Enter a time other than 0.</translation>
    </message>
</context>
</TS>
