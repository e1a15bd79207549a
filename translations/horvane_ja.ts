<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>ClockWindow</name>
    <message>
        <source>Always on top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Hide to tray</source>
        <translation>通知領域に隠す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>A&amp;utorun</source>
        <translation>自動起動(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>時計(&amp;C)</translation>
    </message>
    <message>
        <source>Count&amp;Down</source>
        <translation>カウントダウン(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Stop-watch</source>
        <translation>ストップウォッチ(&amp;S)</translation>
    </message>
    <message>
        <source>Seconds before &amp;New Year</source>
        <translation>新年までの秒数(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Indicator Style</source>
        <translation>セグメントの太さ(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Thin</source>
        <translation>細い(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>標準(&amp;N)</translation>
    </message>
    <message>
        <source>T&amp;hick</source>
        <translation>太い(&amp;H)</translation>
    </message>
    <message>
        <source>Indicator &amp;BackColor</source>
        <translation>表示部の背景色(&amp;B)</translation>
    </message>
    <message>
        <source>Nu&amp;mber BackColor</source>
        <translation>消灯セグメントの色(&amp;M)</translation>
    </message>
    <message>
        <source>Number &amp;ForeColor</source>
        <translation>点灯セグメントの色(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>既定の設定に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>F&amp;orm BackColor</source>
        <translation>ウィンドウの背景色(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Transparency</source>
        <translation>透明度(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Hide to tray</source>
        <translation>通知領域に隠す(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Show &amp;Program</source>
        <translation>プログラムを表示(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Hide To Tray</source>
        <translation>通知領域に隠す(&amp;H)</translation>
    </message>
    <message>
        <source>No notification area to hide to on this desktop</source>
        <translation>このデスクトップには隠す先の通知領域がありません</translation>
    </message>
    <message>
        <source>This desktop keeps stacking for itself</source>
        <translation>このデスクトップはウィンドウの重なり順を自分で決めます</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>BOOOOOOOOM</source>
        <translation>BOOOOOOOOM</translation>
    </message>
</context>
<context>
    <name>ColorBox</name>
    <message>
        <source>Custom...</source>
        <translation>カスタム...</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source> or </source>
        <comment>the last of the lengths</comment>
        <translation> または </translation>
    </message>
    <message>
        <source>Usage: horvane [OPTION]
A desktop clock with a liquid-crystal segment display.

  -h, --help             show this help and exit
  -v, --version          show the version and exit

Commands for the clock: a clock already running does what its menu item
does and this command ends; otherwise a clock starts that way.
  --clock                show the time of day
  --countdown LENGTH     count down LENGTH: %1
  --stop-watch           start the stop-watch
  --new-year             count the seconds before New Year
  --show                 bring the clock to the front, out of the tray too

Qt&apos;s own options, such as -platform NAME and -display DISPLAY, are accepted too.
</source>
        <translation>使い方: horvane [オプション]
液晶セグメント表示のデスクトップ時計です。

  -h, --help             このヘルプを表示して終了する
  -v, --version          バージョンを表示して終了する

時計へのコマンド: 時計がすでに動いていれば、その時計がメニュー項目と同じ
動作をして、このコマンドは終了します。動いていなければ、その状態で時計が起動します。
  --clock                時刻を表示する
  --countdown 長さ       指定の長さでカウントダウンする: %1
  --stop-watch           ストップウォッチを開始する
  --new-year             新年までの秒数を数える
  --show                 時計を最前面に出す (通知領域からも)

-platform 名前 や -display ディスプレイ など、Qt 自身のオプションも使えます。
</translation>
    </message>
    <message>
        <source>horvane: %1
Try &apos;horvane --help&apos; for more information.
</source>
        <translation>horvane: %1
詳しくは &apos;horvane --help&apos; を実行してください。
</translation>
    </message>
    <message>
        <source>--countdown takes %1</source>
        <translation>--countdown に使える長さ: %1</translation>
    </message>
    <message>
        <source>%1, not &quot;%2&quot;</source>
        <translation>%1 (「%2」は使えません)</translation>
    </message>
    <message>
        <source>give the clock one command at a time</source>
        <translation>時計へのコマンドは一度に一つだけです</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>予期しない引数「%1」</translation>
    </message>
    <message>
        <source>the option &quot;%1&quot; needs a value</source>
        <translation>オプション「%1」には値が必要です</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
</context>
<context>
    <name>CountdownChoices</name>
    <message>
        <source>&amp;5 min</source>
        <translation>&amp;5分</translation>
    </message>
    <message>
        <source>1&amp;0 min</source>
        <translation>1&amp;0分</translation>
    </message>
    <message>
        <source>15 &amp;min</source>
        <translation>15分(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;30 min</source>
        <translation>&amp;30分</translation>
    </message>
    <message>
        <source>&amp;1 hour</source>
        <translation>&amp;1時間</translation>
    </message>
    <message>
        <source>&amp;2 hour</source>
        <translation>&amp;2時間</translation>
    </message>
</context>
<context>
    <name>CountdownNotice</name>
    <message>
        <source>%1 countdown finished</source>
        <translation>%1のカウントダウンが終了しました</translation>
    </message>
    <message>
        <source>Show the clock</source>
        <translation>時計を表示</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>X ディスプレイ「%1」が応答しません</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>Wayland ディスプレイ「%1」が応答しません</translation>
    </message>
    <message>
        <source>no display to show the clock on: %1</source>
        <translation>時計を表示するディスプレイがありません: %1</translation>
    </message>
</context>
<context>
    <name>SettingsKeeper</name>
    <message>
        <source>horvane: the settings were not saved: %1
</source>
        <translation>horvane: 設定を保存できませんでした: %1
</translation>
    </message>
</context>
<context>
    <name>TransparencyChoices</name>
    <message>
        <source>&amp;Visible</source>
        <translation>不透明(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;10%</source>
        <translation>&amp;10%</translation>
    </message>
    <message>
        <source>&amp;20%</source>
        <translation>&amp;20%</translation>
    </message>
    <message>
        <source>2&amp;5%</source>
        <translation>2&amp;5%</translation>
    </message>
    <message>
        <source>5&amp;0%</source>
        <translation>5&amp;0%</translation>
    </message>
    <message>
        <source>&amp;75%</source>
        <translation>&amp;75%</translation>
    </message>
    <message>
        <source>&amp;85%</source>
        <translation>&amp;85%</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>horvane: the running clock did not take the command
</source>
        <translation>horvane: 動いている時計がコマンドを受け付けませんでした
</translation>
    </message>
    <message>
        <source>horvane: running unguarded: %1
</source>
        <translation>horvane: 二重起動の防止なしで動作します: %1
</translation>
    </message>
</context>
</TS>
