<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>ClockWindow</name>
    <message>
        <source>Always on top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>Hide to tray</source>
        <translation>隐藏到托盘</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>A&amp;utorun</source>
        <translation>开机自动启动(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>时钟(&amp;C)</translation>
    </message>
    <message>
        <source>Count&amp;Down</source>
        <translation>倒计时(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Stop-watch</source>
        <translation>秒表(&amp;S)</translation>
    </message>
    <message>
        <source>Seconds before &amp;New Year</source>
        <translation>距新年秒数(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Indicator Style</source>
        <translation>笔画粗细(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Thin</source>
        <translation>细(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>常规(&amp;N)</translation>
    </message>
    <message>
        <source>T&amp;hick</source>
        <translation>粗(&amp;H)</translation>
    </message>
    <message>
        <source>Indicator &amp;BackColor</source>
        <translation>显示屏背景色(&amp;B)</translation>
    </message>
    <message>
        <source>Nu&amp;mber BackColor</source>
        <translation>熄灭笔段颜色(&amp;M)</translation>
    </message>
    <message>
        <source>Number &amp;ForeColor</source>
        <translation>点亮笔段颜色(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>恢复默认设置(&amp;R)</translation>
    </message>
    <message>
        <source>F&amp;orm BackColor</source>
        <translation>窗口背景色(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Transparency</source>
        <translation>透明度(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Hide to tray</source>
        <translation>隐藏到托盘(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Show &amp;Program</source>
        <translation>显示程序(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Hide To Tray</source>
        <translation>隐藏到托盘(&amp;H)</translation>
    </message>
    <message>
        <source>No notification area to hide to on this desktop</source>
        <translation>此桌面没有可供隐藏的系统托盘</translation>
    </message>
    <message>
        <source>This desktop keeps stacking for itself</source>
        <translation>此桌面自行决定窗口的层叠次序</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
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
        <translation>自定义...</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source> or </source>
        <comment>the last of the lengths</comment>
        <translation> 或 </translation>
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
        <translation>用法：horvane [选项]
一个带液晶段码显示屏的桌面时钟。

  -h, --help             显示此帮助并退出
  -v, --version          显示版本并退出

时钟命令：如果已有时钟在运行，它会执行相应菜单项的操作，本命令随即结束；
否则以该方式启动一个时钟。
  --clock                显示当前时间
  --countdown 时长       倒计时指定时长：%1
  --stop-watch           启动秒表
  --new-year             计算距新年的秒数
  --show                 将时钟带到最前面，也可从托盘中唤出

也接受 Qt 自身的选项，例如 -platform 名称 和 -display 显示器。
</translation>
    </message>
    <message>
        <source>horvane: %1
Try &apos;horvane --help&apos; for more information.
</source>
        <translation>horvane：%1
请尝试执行“horvane --help”来获取更多信息。
</translation>
    </message>
    <message>
        <source>--countdown takes %1</source>
        <translation>--countdown 可接受 %1</translation>
    </message>
    <message>
        <source>%1, not &quot;%2&quot;</source>
        <translation>%1，而不是“%2”</translation>
    </message>
    <message>
        <source>give the clock one command at a time</source>
        <translation>每次只能给时钟一个命令</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>意外的参数“%1”</translation>
    </message>
    <message>
        <source>the option &quot;%1&quot; needs a value</source>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>未知选项“%1”</translation>
    </message>
</context>
<context>
    <name>CountdownChoices</name>
    <message>
        <source>&amp;5 min</source>
        <translation>&amp;5 分钟</translation>
    </message>
    <message>
        <source>1&amp;0 min</source>
        <translation>1&amp;0 分钟</translation>
    </message>
    <message>
        <source>15 &amp;min</source>
        <translation>15 分钟(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;30 min</source>
        <translation>&amp;30 分钟</translation>
    </message>
    <message>
        <source>&amp;1 hour</source>
        <translation>&amp;1 小时</translation>
    </message>
    <message>
        <source>&amp;2 hour</source>
        <translation>&amp;2 小时</translation>
    </message>
</context>
<context>
    <name>CountdownNotice</name>
    <message>
        <source>%1 countdown finished</source>
        <translation>%1倒计时已结束</translation>
    </message>
    <message>
        <source>Show the clock</source>
        <translation>显示时钟</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>未设置 DISPLAY</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>X 显示“%1”没有响应</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>未设置 WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>Wayland 显示“%1”没有响应</translation>
    </message>
    <message>
        <source>no display to show the clock on: %1</source>
        <translation>没有可显示时钟的显示器：%1</translation>
    </message>
</context>
<context>
    <name>SettingsKeeper</name>
    <message>
        <source>horvane: the settings were not saved: %1
</source>
        <translation>horvane：设置未保存：%1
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
        <translation>horvane：正在运行的时钟没有接受该命令
</translation>
    </message>
    <message>
        <source>horvane: running unguarded: %1
</source>
        <translation>horvane：在没有防止多开保护的情况下运行：%1
</translation>
    </message>
</context>
</TS>
