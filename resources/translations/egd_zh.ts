<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="AppName">
        <source>AppName</source>
        <extracomment>The app&apos;s display name</extracomment>
        <translation>增长与衰减</translation>
    </message>
    <message id="Assistance">
        <source>Assistance</source>
        <extracomment>Assistance</extracomment>
        <translation>使用说明</translation>
    </message>
    <message id="Result">
        <source>Result</source>
        <extracomment>The final result in solution view</extracomment>
        <translation>结果</translation>
    </message>
    <message id="Input">
        <source>Input</source>
        <extracomment>Pagebar title for main calculate view</extracomment>
        <translation>输入</translation>
    </message>
    <message id="Calculate Title">
        <source>Calculate Title</source>
        <extracomment>Toolbar title for calculate view</extracomment>
        <translation>增长与衰减</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <extracomment>Clear</extracomment>
        <translation>清除</translation>
    </message>
    <message id="noSolutionYet">
        <source>noSolutionYet</source>
        <extracomment>Shown on the result page before the first calculation</extracomment>
        <translation>填写四个量中的三个，然后点击 ✓，解题过程就会显示在这里。</translation>
    </message>
    <message id="sharingImageQualityTitle">
        <source>sharingImageQualityTitle</source>
        <extracomment>Title of the alert shown while the share image is made</extracomment>
        <translation>分享解答</translation>
    </message>
    <message id="sharingImageQualityText">
        <source>sharingImageQualityText</source>
        <extracomment>Message of the alert shown while the share image is made</extracomment>
        <translation>正在把你的解答连同所有步骤和图表生成为一张图片。点击“确定”即可保存，图片也会复制到剪贴板。</translation>
    </message>
    <message id="shareButtonTitle">
        <source>shareButtonTitle</source>
        <extracomment>Accessible name of the share button on the result page</extracomment>
        <translation>分享</translation>
    </message>
    <message id="shareImageSaveTitle">
        <source>shareImageSaveTitle</source>
        <extracomment>Title of the dialog that saves the share image</extracomment>
        <translation>将解答保存为图片</translation>
    </message>
    <message id="shareImageSaved">
        <source>shareImageSaved</source>
        <extracomment>Toast after the share image was saved; it is on the clipboard too</extracomment>
        <translation>图片已保存并复制到剪贴板</translation>
    </message>
    <message id="shareImageSaveFailed">
        <source>shareImageSaveFailed</source>
        <extracomment>Toast when the share image cannot be saved</extracomment>
        <translation>无法保存图片</translation>
    </message>
    <message id="Fill in your given numbers:">
        <source>Fill in your given numbers:</source>
        <extracomment>Fill in your given numbers:</extracomment>
        <translation>填写四个量中的三个：</translation>
    </message>
    <message id="segmentFactor">
        <source>segmentFactor</source>
        <extracomment>Growth mode switch: growth given as a factor a</extracomment>
        <translation>增长因子 a</translation>
    </message>
    <message id="segmentRate">
        <source>segmentRate</source>
        <extracomment>Growth mode switch: growth given as a rate r</extracomment>
        <translation>增长率 r</translation>
    </message>
    <message id="segmentPercentage">
        <source>segmentPercentage</source>
        <extracomment>Growth mode switch: growth given as a percentage p</extracomment>
        <translation>百分比 p</translation>
    </message>
    <message id="Your Input">
        <source>Your Input</source>
        <extracomment>The input title in solution view</extracomment>
        <translation>你的输入</translation>
    </message>
    <message id="Expand">
        <source>Expand</source>
        <extracomment>Expand</extracomment>
        <translation>扩分</translation>
    </message>
    <message id="Modified Input">
        <source>Modified Input</source>
        <extracomment>Modified Input</extracomment>
        <translation>整理后的输入</translation>
    </message>
    <message id="recommendedVideoIfUnclear">
        <source>recommendedVideoIfUnclear</source>
        <extracomment>Recommended video if unclear</extracomment>
        <translation>如有不明白的地方，推荐观看视频</translation>
    </message>
    <message id="touchTounlock">
        <source>touchTounlock</source>
        <extracomment>Touch to unlock</extracomment>
        <translation>点击解锁视频</translation>
    </message>
    <message id="dsgvoYoutubeTitle">
        <source>dsgvoYoutubeTitle</source>
        <extracomment>Youtube Privacy Policy</extracomment>
        <translation>来自 YouTube 的视频</translation>
    </message>
    <message id="dsgvoYoutubeText">
        <source>dsgvoYoutubeText</source>
        <extracomment>Youtube Dsgvo Text</extracomment>
        <translation>教学视频由 YouTube 播放。你同意后，应用会从 YouTube 加载视频，YouTube 因此会获得你的 IP 地址和设备信息，并可能设置 Cookie。在你同意之前，不会从 YouTube 加载任何内容。你可以随时通过视频上方的锁形按钮撤回同意。</translation>
    </message>
    <message id="dsgvoAccept">
        <source>dsgvoAccept</source>
        <extracomment>Accept</extracomment>
        <translation>同意</translation>
    </message>
    <message id="dsgvoDecline">
        <source>dsgvoDecline</source>
        <extracomment>Decline</extracomment>
        <translation>拒绝</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <extracomment>Cancel</extracomment>
        <translation>取消</translation>
    </message>
    <message id="Addition">
        <source>Addition</source>
        <extracomment>to add/ to sum</extracomment>
        <translation>加法</translation>
    </message>
    <message id="Subtraction">
        <source>Subtraction</source>
        <extracomment>to subtract</extracomment>
        <translation>减法</translation>
    </message>
    <message id="Multiplication">
        <source>Multiplication</source>
        <extracomment>to multiply</extracomment>
        <translation>乘法</translation>
    </message>
    <message id="Division">
        <source>Division</source>
        <extracomment>to devide</extracomment>
        <translation>除法</translation>
    </message>
    <message id="Rate">
        <source>Rate</source>
        <extracomment>Rate</extracomment>
        <translation>评分</translation>
    </message>
    <message id="Send">
        <source>Send</source>
        <extracomment>Send</extracomment>
        <translation>发送</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <extracomment>Close</extracomment>
        <translation>关闭</translation>
    </message>
    <message id="Thanks">
        <source>Thanks</source>
        <extracomment>Thanks</extracomment>
        <translation>谢谢！</translation>
    </message>
    <message id="Cancel (math)">
        <source>Cancel (math)</source>
        <extracomment>Cancel (math)</extracomment>
        <translation>约分</translation>
    </message>
    <message id="Extract a root">
        <source>Extract a root</source>
        <extracomment>Extract a root</extracomment>
        <translation>开方</translation>
    </message>
    <message id="Calculate power">
        <source>Calculate power</source>
        <extracomment>Calculate power</extracomment>
        <translation>计算乘方</translation>
    </message>
    <message id="Calculate logarithm">
        <source>Calculate logarithm</source>
        <extracomment>Calculate logarithm</extracomment>
        <translation>计算对数</translation>
    </message>
    <message id="Choosen Formula">
        <source>Choosen Formula</source>
        <extracomment>Choosen Formula</extracomment>
        <translation>所用公式</translation>
    </message>
    <message id="notEnoughInputValues">
        <source>notEnoughInputValues</source>
        <extracomment>notEnoughInputValues</extracomment>
        <translation>请填写四个栏中的三个。</translation>
    </message>
    <message id="inputParameterError">
        <source>inputParameterError</source>
        <extracomment>inputParameterError</extracomment>
        <translation>这不是一个数。请检查标出的栏。</translation>
    </message>
    <message id="fractionIncomplete">
        <source>fractionIncomplete</source>
        <extracomment>fractionIncomplete</extracomment>
        <translation>分数的 / 两边都需要有数。</translation>
    </message>
    <message id="inputZeroInDenominator">
        <source>inputZeroInDenominator</source>
        <extracomment>inputZeroInDenominator</extracomment>
        <translation>分数的分母不能为零。</translation>
    </message>
    <message id="toManyNaturalConstantsInSubstring">
        <source>toManyNaturalConstantsInSubstring</source>
        <extracomment>toManyNaturalConstantsInSubstring</extracomment>
        <translation>每个数中最多只能使用一个常数（π 或 e）。</translation>
    </message>
    <message id="naturalConstantInWrongPositionOfSubstring">
        <source>naturalConstantInWrongPositionOfSubstring</source>
        <extracomment>naturalConstantInWrongPositionOfSubstring</extracomment>
        <translation>常数或变量必须写在数的末尾，例如 2π。</translation>
    </message>
    <message id="toManyVariablesInSubstring">
        <source>toManyVariablesInSubstring</source>
        <extracomment>toManyVariablesInSubstring</extracomment>
        <translation>一个数中最多只能有一个变量。</translation>
    </message>
    <message id="History">
        <source>History</source>
        <extracomment>Left Menu: navigate to history / Toolbar title for history view</extracomment>
        <translation>历史记录</translation>
    </message>
    <message id="Clear History">
        <source>Clear History</source>
        <extracomment>Alert view title for clearing history</extracomment>
        <translation>清除历史记录</translation>
    </message>
    <message id="Are you sure to delete your whole history?">
        <source>Are you sure to delete your whole history?</source>
        <extracomment>Alert view message for clearing history</extracomment>
        <translation>确定要删除全部历史记录吗？</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <extracomment>Swipe action that deletes one history entry</extracomment>
        <translation>删除</translation>
    </message>
    <message id="introduction">
        <source>introduction</source>
        <extracomment>Left Menu: Introduction</extracomment>
        <translation>简介</translation>
    </message>
    <message id="privacyPolicy">
        <source>privacyPolicy</source>
        <extracomment>Left Menu: Privacy Policy</extracomment>
        <translation>隐私政策</translation>
    </message>
    <message id="Discord">
        <source>Discord</source>
        <extracomment>Discord</extracomment>
        <translation>社区聊天</translation>
    </message>
    <message id="Rate this App">
        <source>Rate this App</source>
        <extracomment>Left Menu: Rate this App</extracomment>
        <translation>为本应用评分</translation>
    </message>
    <message id="Visit us:">
        <source>Visit us:</source>
        <extracomment>Left Menu: Section Header: Contact</extracomment>
        <translation>关注我们：</translation>
    </message>
    <message id="All in one:">
        <source>All in one:</source>
        <extracomment>Left Menu: Section Header: Multi apps</extracomment>
        <translation>多合一：</translation>
    </message>
    <message id="Other apps:">
        <source>Other apps:</source>
        <extracomment>Left Menu: Section Header: Single apps</extracomment>
        <translation>其他应用：</translation>
    </message>
    <message id="noInternet">
        <source>noInternet</source>
        <extracomment>No internet</extracomment>
        <translation>没有网络连接</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <extracomment>OK</extracomment>
        <translation>确定</translation>
    </message>
    <message id="appearanceTitle">
        <source>appearanceTitle</source>
        <extracomment>Side menu: heading of the light/dark appearance choice</extracomment>
        <translation>外观</translation>
    </message>
    <message id="appearanceSystem">
        <source>appearanceSystem</source>
        <extracomment>Appearance choice in the side menu: follow the desktop&apos;s light or dark appearance</extracomment>
        <translation>跟随系统</translation>
    </message>
    <message id="appearanceLight">
        <source>appearanceLight</source>
        <extracomment>Appearance choice in the side menu: always light</extracomment>
        <translation>浅色</translation>
    </message>
    <message id="appearanceDark">
        <source>appearanceDark</source>
        <extracomment>Appearance choice in the side menu: always dark</extracomment>
        <translation>深色</translation>
    </message>
    <message id="historyNotSaved">
        <source>historyNotSaved</source>
        <extracomment>Toast when a calculation or a history change could not be written to disk (another copy of the app holds the settings, or the disk is full). It is kept and saved again later.</extracomment>
        <translation>暂时无法保存你的历史记录。记录仍会保留，并在你下次修改时再次保存。</translation>
    </message>
    <message id="settingsUnreadableTitle">
        <source>settingsUnreadableTitle</source>
        <extracomment>Alert at start when the stored settings and history could not be read. The app starts empty; %1 is where the unreadable file was kept.</extracomment>
        <translation>无法读取已保存的数据</translation>
    </message>
    <message id="settingsUnreadableMessage">
        <source>settingsUnreadableMessage</source>
        <extracomment>Alert at start when the stored settings and history could not be read. The app starts empty; %1 is where the unreadable file was kept.</extracomment>
        <translation>无法读取你的设置和历史记录，因此应用将在没有它们的情况下启动。旧文件已保存为 %1</translation>
    </message>
    <message id="next">
        <source>next</source>
        <extracomment>Next</extracomment>
        <translation>下一步</translation>
    </message>
    <message id="letsStart">
        <source>letsStart</source>
        <extracomment>Let&apos;s start</extracomment>
        <translation>开始吧</translation>
    </message>
    <message id="onboardingA">
        <source>onboardingA</source>
        <extracomment>onboardingA</extracomment>
        <translation>欢迎使用“§appname”！用键盘输入 N(t) = N₀ · aᵗ 四个值中的三个，第四栏留空，计算器就会求出缺少的值。</translation>
    </message>
    <message id="onboardingB">
        <source>onboardingB</source>
        <extracomment>onboardingB</extracomment>
        <translation>选择增长的给出方式：增长因子 a、增长率 r（a = 1 + r）或百分比 p（a = 1 + p/100）。每一栏都可以使用 3/4 这样的分数、括号、π 和 e。</translation>
    </message>
    <message id="onboardingC">
        <source>onboardingC</source>
        <extracomment>onboardingC</extracomment>
        <translation>点击“计算”：你会得到缺少的值以及每一步解题过程，全部写成公式，并尽可能保留精确的分数。</translation>
    </message>
    <message id="onboardingD">
        <source>onboardingD</source>
        <extracomment>onboardingD</extracomment>
        <translation>步骤下方的图表画出增长或衰减曲线。触摸或指向曲线，即可读出任意时刻的值。</translation>
    </message>
    <message id="onboardingE">
        <source>onboardingE</source>
        <extracomment>onboardingE</extracomment>
        <translation>每次计算都会保存在侧边菜单的历史记录中。选中一条，就能把它的数值带回计算器，开始吧！</translation>
    </message>
    <message id="onboardingYoutube1">
        <source>onboardingYoutube1</source>
        <extracomment>onboardingYoutube1</extracomment>
        <translation>在解答下方，“§appname”会推荐简短的教学视频。视频起初被遮住：播放时会连接到视频服务。</translation>
    </message>
    <message id="onboardingYoutube2">
        <source>onboardingYoutube2</source>
        <extracomment>onboardingYoutube2</extracomment>
        <translation>要显示视频，请点击遮罩上的按钮，并接受视频服务的隐私条款。</translation>
    </message>
    <message id="onboardingYoutube3">
        <source>onboardingYoutube3</source>
        <extracomment>onboardingYoutube3</extracomment>
        <translation>视频旁的锁形按钮可再次打开这些条款。在那里选择拒绝，视频就会重新被遮住。</translation>
    </message>
    <message id="onboardingYoutube4">
        <source>onboardingYoutube4</source>
        <extracomment>onboardingYoutube4</extracomment>
        <translation>点击视频，即可在解答下方直接播放。</translation>
    </message>
    <message id="onboardingYoutube5">
        <source>onboardingYoutube5</source>
        <extracomment>onboardingYoutube5</extracomment>
        <translation>随时点击说明按钮，都能回到这份指南。</translation>
    </message>
    <message id="dsgvoTitlePro">
        <source>dsgvoTitlePro</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>隐私</translation>
    </message>
    <message id="dsgvoTextPro">
        <source>dsgvoTextPro</source>
        <extracomment>dsgvoTextPro</extracomment>
        <translation>你的计算、历史记录和设置保存在本设备上。

应用会在本设备上保存一份分析日志：你使用了哪些页面和按钮，以及每次计算的输入和解题步骤（分享解答或从历史记录重新打开时也会记录）。如果配置了分析地址，这份日志会被发送到该地址。“清除历史记录”也会把这些计算从日志中删除。你可以在侧边菜单中关闭分析；关闭期间不会记录或发送任何内容。

只有在你同意视频服务的隐私条款之后，教学视频才会连接该服务。</translation>
    </message>
    <message id="languageSetting">
        <source>languageSetting</source>
        <extracomment>Left Menu: the app&apos;s language</extracomment>
        <translation>语言</translation>
    </message>
    <message id="languageSystem">
        <source>languageSystem</source>
        <extracomment>Language setting: follow the desktop&apos;s language</extracomment>
        <translation>跟随系统</translation>
    </message>
    <message id="languageNextStart">
        <source>languageNextStart</source>
        <extracomment>Language setting: the choice applies from the next start</extracomment>
        <translation>所选语言将在下次启动应用时生效。</translation>
    </message>
    <message id="modePictureFactorTitle">
        <source>modePictureFactorTitle</source>
        <extracomment>Mode picture: growth given as a factor a</extracomment>
        <translation>以增长因子 a 表示增长</translation>
    </message>
    <message id="modePictureFactorNote">
        <source>modePictureFactorNote</source>
        <extracomment>Mode picture: what the factor a tells (keep the formulas)</extracomment>
        <translation>a &gt; 1 增长，0 &lt; a &lt; 1 衰减</translation>
    </message>
    <message id="modePictureRateTitle">
        <source>modePictureRateTitle</source>
        <extracomment>Mode picture: growth given as a rate r</extracomment>
        <translation>以增长率 r 表示增长</translation>
    </message>
    <message id="modePictureRateNote">
        <source>modePictureRateNote</source>
        <extracomment>Mode picture: how the rate r gives the factor (keep the formulas)</extracomment>
        <translation>a = 1 + r；r &lt; 0 衰减</translation>
    </message>
    <message id="modePicturePercentageTitle">
        <source>modePicturePercentageTitle</source>
        <extracomment>Mode picture: growth given as a percentage p</extracomment>
        <translation>以百分比 p 表示增长</translation>
    </message>
    <message id="modePicturePercentageNote">
        <source>modePicturePercentageNote</source>
        <extracomment>Mode picture: how the percentage p gives the factor (keep the formulas)</extracomment>
        <translation>a = 1 + p/100；p &lt; 0 衰减</translation>
    </message>
    <message id="manualTitle">
        <source>manualTitle</source>
        <extracomment>Manual picture: title</extracomment>
        <translation>如何输入数字</translation>
    </message>
    <message id="manualIntro1">
        <source>manualIntro1</source>
        <extracomment>Manual picture: introduction, first of two lines (about 38 characters each)</extracomment>
        <translation>填写四个量中的三个，</translation>
    </message>
    <message id="manualIntro2">
        <source>manualIntro2</source>
        <extracomment>Manual picture: introduction, second line</extracomment>
        <translation>计算器会求出第四个。</translation>
    </message>
    <message id="manualStep1">
        <source>manualStep1</source>
        <extracomment>Manual picture: heading of step 1</extracomment>
        <translation>选择增长的给出方式</translation>
    </message>
    <message id="manualFactor">
        <source>manualFactor</source>
        <extracomment>Manual picture: label of the factor box (short)</extracomment>
        <translation>a · 增长因子</translation>
    </message>
    <message id="manualRate">
        <source>manualRate</source>
        <extracomment>Manual picture: label of the rate box (short)</extracomment>
        <translation>r · 增长率</translation>
    </message>
    <message id="manualPercentage">
        <source>manualPercentage</source>
        <extracomment>Manual picture: label of the percentage box (short)</extracomment>
        <translation>p · 百分比</translation>
    </message>
    <message id="manualSameGrowth">
        <source>manualSameGrowth</source>
        <extracomment>Manual picture: the three examples mean the same growth</extracomment>
        <translation>三者都表示每单位时间增长 +5 %。</translation>
    </message>
    <message id="manualDecay">
        <source>manualDecay</source>
        <extracomment>Manual picture: how decay is entered</extracomment>
        <translation>衰减：a 小于 1（a = 0.95），或 r、p 小于 0。</translation>
    </message>
    <message id="manualStep2">
        <source>manualStep2</source>
        <extracomment>Manual picture: heading of step 2</extracomment>
        <translation>填写四个栏中的三个</translation>
    </message>
    <message id="manualEmpty1">
        <source>manualEmpty1</source>
        <extracomment>Manual picture: the empty field, first of two lines</extracomment>
        <translation>空着的栏会被计算出来；其他三栏</translation>
    </message>
    <message id="manualEmpty2">
        <source>manualEmpty2</source>
        <extracomment>Manual picture: the empty field, second line</extracomment>
        <translation>都填上数后，它会变成灰色。</translation>
    </message>
    <message id="manualStep3">
        <source>manualStep3</source>
        <extracomment>Manual picture: heading of step 3</extracomment>
        <translation>用键盘输入</translation>
    </message>
    <message id="manualDecimal">
        <source>manualDecimal</source>
        <extracomment>Manual picture: keypad example 12.5</extracomment>
        <translation>小数，用小数点</translation>
    </message>
    <message id="manualFraction">
        <source>manualFraction</source>
        <extracomment>Manual picture: keypad example 3/4</extracomment>
        <translation>分数；也可写 (1)/(3)</translation>
    </message>
    <message id="manualConstant">
        <source>manualConstant</source>
        <extracomment>Manual picture: keypad example 2π, e</extracomment>
        <translation>π 或 e，写在数的末尾</translation>
    </message>
    <message id="manualSign">
        <source>manualSign</source>
        <extracomment>Manual picture: the sign key</extracomment>
        <translation>切换正负号</translation>
    </message>
    <message id="manualDelete">
        <source>manualDelete</source>
        <extracomment>Manual picture: the delete key</extracomment>
        <translation>删除光标前的字符</translation>
    </message>
    <message id="manualStep4">
        <source>manualStep4</source>
        <extracomment>Manual picture: heading of step 4 (✓ is the calculate key)</extracomment>
        <translation>点击 ✓ 开始计算</translation>
    </message>
    <message id="manualResult1">
        <source>manualResult1</source>
        <extracomment>Manual picture: what the result page shows, first of two lines</extracomment>
        <translation>结果页显示每一个步骤和增长曲线；</translation>
    </message>
    <message id="manualResult2">
        <source>manualResult2</source>
        <extracomment>Manual picture: what the result page shows, second line</extracomment>
        <translation>历史记录会保存你的输入。</translation>
    </message>
    <message id="manualOrange">
        <source>manualOrange</source>
        <extracomment>Manual picture: meaning of an orange field</extracomment>
        <translation>橙色：这一栏还没有填写</translation>
    </message>
    <message id="manualRed">
        <source>manualRed</source>
        <extracomment>Manual picture: meaning of a red field</extracomment>
        <translation>红色：这一项无法识别</translation>
    </message>
    <message id="manualClear">
        <source>manualClear</source>
        <extracomment>Manual picture: what Clear does</extracomment>
        <translation>清除会清空所有栏</translation>
    </message>
    <message id="manualZoom">
        <source>manualZoom</source>
        <extracomment>Manual picture: how to zoom the picture</extracomment>
        <translation>双指缩放，或按住 Ctrl 滚动来缩放。</translation>
    </message>
    <message id="pasteLeftOutCharacters">
        <source>pasteLeftOutCharacters</source>
        <extracomment>Toast after pasting into a field: %0 lists the characters that no key types</extracomment>
        <translation>已略去键盘无法输入的字符：%0</translation>
    </message>
    <message id="copiedToClipboard">
        <source>copiedToClipboard</source>
        <extracomment>Toast after the result or steps were put on the clipboard</extracomment>
        <translation>已复制到剪贴板</translation>
    </message>
    <message id="copyStep">
        <source>copyStep</source>
        <extracomment>Solution page: button beside a step that copies its LaTeX</extracomment>
        <translation>复制</translation>
    </message>
    <message id="copyStepTip">
        <source>copyStepTip</source>
        <extracomment>Tip of the Copy button beside a step</extracomment>
        <translation>将此步骤复制为 LaTeX</translation>
    </message>
    <message id="copyAllSteps">
        <source>copyAllSteps</source>
        <extracomment>Solution page: button that copies every step as one LaTeX align* block</extracomment>
        <translation>将所有步骤复制为 LaTeX</translation>
    </message>
    <message id="menuButtonName">
        <source>menuButtonName</source>
        <extracomment>Name and tip of the toolbar button that opens the side menu</extracomment>
        <translation>菜单</translation>
    </message>
    <message id="changeSignKeyName">
        <source>changeSignKeyName</source>
        <extracomment>Name and tip of the keypad key that turns the number in the field negative or positive</extracomment>
        <translation>切换正负号</translation>
    </message>
    <message id="calculateButtonName">
        <source>calculateButtonName</source>
        <extracomment>Name and tip of the keypad key that calculates</extracomment>
        <translation>计算</translation>
    </message>
    <message id="editHistory">
        <source>editHistory</source>
        <extracomment>Name and tip of the history&apos;s edit button (delete and reorder rows)</extracomment>
        <translation>编辑</translation>
    </message>
    <message id="historyEmptyHint">
        <source>historyEmptyHint</source>
        <extracomment>Shown on the history page while it holds no calculation</extracomment>
        <translation>还没有计算记录。你的每次计算都会保存在这里。</translation>
    </message>
    <message id="historyRowDeleted">
        <source>historyRowDeleted</source>
        <extracomment>History: the bar shown after a row was deleted, with the Undo button</extracomment>
        <translation>计算已删除</translation>
    </message>
    <message id="undoDelete">
        <source>undoDelete</source>
        <extracomment>History: button that puts the deleted row back</extracomment>
        <translation>撤销</translation>
    </message>
    <message id="shortcutsHeading">
        <source>shortcutsHeading</source>
        <extracomment>Heading of the list of keyboard shortcuts in the manual</extracomment>
        <translation>键盘</translation>
    </message>
    <message id="shortcutCalculate">
        <source>shortcutCalculate</source>
        <extracomment>Manual, keyboard shortcut: Enter calculates</extracomment>
        <translation>计算</translation>
    </message>
    <message id="shortcutBack">
        <source>shortcutBack</source>
        <extracomment>Manual, keyboard shortcut: Esc goes back from the result or history to the input, closes sheets, menus and alerts</extracomment>
        <translation>返回输入；关闭面板、菜单或提示</translation>
    </message>
    <message id="shortcutCaret">
        <source>shortcutCaret</source>
        <extracomment>Manual, keyboard shortcut: caret keys in the fields (Shift selects, Ctrl jumps a number)</extracomment>
        <translation>移动光标；按住 Shift 选择，按住 Ctrl 跳过整个数</translation>
    </message>
    <message id="shortcutClipboard">
        <source>shortcutClipboard</source>
        <extracomment>Manual, keyboard shortcut: copy, cut and paste in the fields; on the result page Ctrl+C copies the result</extracomment>
        <translation>在栏中复制、剪切和粘贴；在结果页按 Ctrl+C 复制结果</translation>
    </message>
    <message id="shortcutUndo">
        <source>shortcutUndo</source>
        <extracomment>Manual, keyboard shortcut: undo and redo in the fields</extracomment>
        <translation>在输入栏中撤销和重做</translation>
    </message>
    <message id="shortcutSave">
        <source>shortcutSave</source>
        <extracomment>Manual, keyboard shortcut: save the share image</extracomment>
        <translation>保存分享图片</translation>
    </message>
    <message id="shortcutHistory">
        <source>shortcutHistory</source>
        <extracomment>Manual, keyboard shortcut: open the history</extracomment>
        <translation>历史记录</translation>
    </message>
    <message id="shortcutNew">
        <source>shortcutNew</source>
        <extracomment>Manual, keyboard shortcut: new calculation (Clear)</extracomment>
        <translation>新建计算</translation>
    </message>
    <message id="shortcutManual">
        <source>shortcutManual</source>
        <extracomment>Manual, keyboard shortcut: this manual</extracomment>
        <translation>本说明</translation>
    </message>
    <message id="shortcutQuit">
        <source>shortcutQuit</source>
        <extracomment>Manual, keyboard shortcut: quit the app</extracomment>
        <translation>退出</translation>
    </message>
    <message id="manualFocus">
        <source>manualFocus</source>
        <extracomment>Manual picture: legend of the blue border of the field being edited</extracomment>
        <translation>蓝色：正在输入的栏</translation>
    </message>
    <message id="speechEquals">
        <source>speechEquals</source>
        <extracomment>Spoken formula for screen readers: an equation; %1 the left side, %2 the right side</extracomment>
        <translation>%1 等于 %2</translation>
    </message>
    <message id="speechPlus">
        <source>speechPlus</source>
        <extracomment>Spoken formula: the plus sign</extracomment>
        <translation>加</translation>
    </message>
    <message id="speechMinus">
        <source>speechMinus</source>
        <extracomment>Spoken formula: the minus of a subtraction (5 − 2)</extracomment>
        <translation>减</translation>
    </message>
    <message id="speechNegative">
        <source>speechNegative</source>
        <extracomment>Spoken formula: the sign of a negative number (−0.1 in 1 + (−0.1)), not a subtraction</extracomment>
        <translation>负</translation>
    </message>
    <message id="speechTimes">
        <source>speechTimes</source>
        <extracomment>Spoken formula: the multiplication dot</extracomment>
        <translation>乘以</translation>
    </message>
    <message id="speechDividedBy">
        <source>speechDividedBy</source>
        <extracomment>Spoken formula: division (: or /)</extracomment>
        <translation>除以</translation>
    </message>
    <message id="speechApproximately">
        <source>speechApproximately</source>
        <extracomment>Spoken formula: the approximately-equal sign; %1 the left side, %2 the right side</extracomment>
        <translation>%1 约等于 %2</translation>
    </message>
    <message id="speechLessThan">
        <source>speechLessThan</source>
        <extracomment>Spoken formula: %1 &lt; %2, %1 being the smaller side</extracomment>
        <translation>%1 小于 %2</translation>
    </message>
    <message id="speechGreaterThan">
        <source>speechGreaterThan</source>
        <extracomment>Spoken formula: %1 &gt; %2, %1 being the greater side</extracomment>
        <translation>%1 大于 %2</translation>
    </message>
    <message id="speechBothSides">
        <source>speechBothSides</source>
        <extracomment>Spoken formula: the bar before the operation applied to both sides of an equation (| :100)</extracomment>
        <translation>两边同时：</translation>
    </message>
    <message id="speechLogBothSides">
        <source>speechLogBothSides</source>
        <extracomment>Spoken formula: the step that takes the logarithm to the base %1 of both sides of an equation (| log₀.₉)</extracomment>
        <translation>两边同时取以%1为底的对数</translation>
    </message>
    <message id="speechRootBothSides">
        <source>speechRootBothSides</source>
        <extracomment>Spoken formula: the step that takes the root of degree %1 of both sides of an equation (| ⁵√ )</extracomment>
        <translation>两边同时开%1次方</translation>
    </message>
    <message id="speechFraction">
        <source>speechFraction</source>
        <extracomment>Spoken formula: a fraction; %1 numerator, %2 denominator</extracomment>
        <translation>%2分之%1</translation>
    </message>
    <message id="speechPower">
        <source>speechPower</source>
        <extracomment>Spoken formula: a power; %1 base, %2 exponent</extracomment>
        <translation>%1的%2次方</translation>
    </message>
    <message id="speechSquareRoot">
        <source>speechSquareRoot</source>
        <extracomment>Spoken formula: square root of %1</extracomment>
        <translation>%1的平方根</translation>
    </message>
    <message id="speechRoot">
        <source>speechRoot</source>
        <extracomment>Spoken formula: root of %1 with the degree %2</extracomment>
        <translation>%1的%2次方根</translation>
    </message>
    <message id="speechLogBase">
        <source>speechLogBase</source>
        <extracomment>Spoken formula: logarithm to the base %1 of %2</extracomment>
        <translation>以%1为底%2的对数</translation>
    </message>
    <message id="speechLog">
        <source>speechLog</source>
        <extracomment>Spoken formula: logarithm of %1</extracomment>
        <translation>%1的对数</translation>
    </message>
    <message id="speechFunctionOf">
        <source>speechFunctionOf</source>
        <extracomment>Spoken formula: a function %1 applied to %2 (N of t)</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message id="speechSubscript">
        <source>speechSubscript</source>
        <extracomment>Spoken formula: %1 with the index %2 (N zero)</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message id="speechZero">
        <source>speechZero</source>
        <extracomment>Spoken formula: the index 0 (N zero)</extracomment>
        <translation>零</translation>
    </message>
    <message id="speechPi">
        <source>speechPi</source>
        <extracomment>Spoken formula: the constant pi</extracomment>
        <translation>派</translation>
    </message>
    <message id="speechOpenBracket">
        <source>speechOpenBracket</source>
        <extracomment>Spoken formula: an opening bracket</extracomment>
        <translation>左括号</translation>
    </message>
    <message id="speechCloseBracket">
        <source>speechCloseBracket</source>
        <extracomment>Spoken formula: a closing bracket</extracomment>
        <translation>右括号</translation>
    </message>
    <message id="pictureGrowthFactor">
        <source>pictureGrowthFactor</source>
        <extracomment>Onboarding picture of the growth modes: the word beside the letter a (short)</extracomment>
        <translation>增长因子</translation>
    </message>
    <message id="pictureRate">
        <source>pictureRate</source>
        <extracomment>Onboarding picture of the growth modes: the word beside the letter r (short)</extracomment>
        <translation>增长率</translation>
    </message>
    <message id="picturePercentage">
        <source>picturePercentage</source>
        <extracomment>Onboarding picture of the growth modes: the word beside the letter p (short)</extracomment>
        <translation>百分比</translation>
    </message>
    <message id="exportPdf">
        <source>exportPdf</source>
        <extracomment>Solution page: button that saves the whole solution as a PDF document</extracomment>
        <translation>导出为 PDF</translation>
    </message>
    <message id="printSolution">
        <source>printSolution</source>
        <extracomment>Solution page: button that prints the whole solution; also the print dialog&apos;s title</extracomment>
        <translation>打印</translation>
    </message>
    <message id="pdfSaveTitle">
        <source>pdfSaveTitle</source>
        <extracomment>Title of the dialog that saves the solution as a PDF document</extracomment>
        <translation>将解答保存为 PDF</translation>
    </message>
    <message id="pdfSaved">
        <source>pdfSaved</source>
        <extracomment>Toast after the solution was saved as PDF; %1 the file</extracomment>
        <translation>PDF 已保存：%1</translation>
    </message>
    <message id="pdfNotSaved">
        <source>pdfNotSaved</source>
        <extracomment>Toast when the solution could not be saved as PDF; %1 the reason</extracomment>
        <translation>无法保存 PDF：%1</translation>
    </message>
    <message id="printFailed">
        <source>printFailed</source>
        <extracomment>Toast when the printer could not be used</extracomment>
        <translation>无法打印解答</translation>
    </message>
    <message id="solutionDocumentTitle">
        <source>solutionDocumentTitle</source>
        <extracomment>Heading of the printed solution and the title of its PDF</extracomment>
        <translation>指数增长与衰减：解答</translation>
    </message>
    <message id="solutionDocumentFooter">
        <source>solutionDocumentFooter</source>
        <extracomment>Foot of every page of the printed solution: %1 the app&apos;s name, %2 the date</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message id="shortcutPrint">
        <source>shortcutPrint</source>
        <extracomment>Manual, keyboard shortcut: print the solution</extracomment>
        <translation>打印解答</translation>
    </message>
    <message id="licences">
        <source>licences</source>
        <extracomment>Left Menu: the app's version and the licences of the app and of the fonts it carries / Toolbar title of that screen</extracomment>
        <translation>许可证</translation>
    </message>
    <message id="licencesVersion">
        <source>licencesVersion</source>
        <extracomment>Licences: the app's version; %1 is the version number</extracomment>
        <translation>版本 %1</translation>
    </message>
    <message id="licencesAppLicence">
        <source>licencesAppLicence</source>
        <extracomment>Licences: the app's licence; %1 is the licence's English name</extracomment>
        <translation>本应用是依据 %1 发布的自由软件。</translation>
    </message>
    <message id="licencesBundled">
        <source>licencesBundled</source>
        <extracomment>Licences: heading above the fonts and other parts the app carries from others</extracomment>
        <translation>来自他人的字体及其他部分</translation>
    </message>
    <message id="licencesShowText">
        <source>licencesShowText</source>
        <extracomment>Licences: button that opens the full text of a licence</extracomment>
        <translation>显示许可证全文</translation>
    </message>
    <message id="licencesHideText">
        <source>licencesHideText</source>
        <extracomment>Licences: button that closes the full text of a licence</extracomment>
        <translation>隐藏许可证全文</translation>
    </message>
    <message id="analyticsSetting">
        <source>analyticsSetting</source>
        <extracomment>Left Menu: usage analytics</extracomment>
        <translation>使用情况分析</translation>
    </message>
    <message id="analyticsOn">
        <source>analyticsOn</source>
        <extracomment>Analytics switch: on</extracomment>
        <translation>开</translation>
    </message>
    <message id="analyticsOff">
        <source>analyticsOff</source>
        <extracomment>Analytics switch: off</extracomment>
        <translation>关</translation>
    </message>
    <message id="growthUndeterminedAtTimeZero">
        <source>growthUndeterminedAtTimeZero</source>
        <extracomment>growthUndeterminedAtTimeZero</extracomment>
        <translation>t = 0 时无法确定增长：此时任何增长都得到 N(t) = N0。请输入不为 0 的时间。</translation>
    </message>
</context>
</TS>
