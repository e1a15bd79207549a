<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
</context>
<context>
    <name>ClockWindow</name>
    <message>
        <source>Always on top</source>
        <translation>Завжди згори</translation>
    </message>
    <message>
        <source>Hide to tray</source>
        <translation>Сховати в область сповіщень</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Про &amp;програму</translation>
    </message>
    <message>
        <source>A&amp;utorun</source>
        <translation>&amp;Автозапуск</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>&amp;Годинник</translation>
    </message>
    <message>
        <source>Count&amp;Down</source>
        <translation>&amp;Зворотний відлік</translation>
    </message>
    <message>
        <source>&amp;Stop-watch</source>
        <translation>&amp;Секундомір</translation>
    </message>
    <message>
        <source>Seconds before &amp;New Year</source>
        <translation>Секунди до &amp;Нового року</translation>
    </message>
    <message>
        <source>&amp;Indicator Style</source>
        <translation>&amp;Товщина сегментів</translation>
    </message>
    <message>
        <source>&amp;Thin</source>
        <translation>&amp;Тонкі</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Звичайні</translation>
    </message>
    <message>
        <source>T&amp;hick</source>
        <translation>Т&amp;овсті</translation>
    </message>
    <message>
        <source>Indicator &amp;BackColor</source>
        <translation>Колір &amp;індикатора</translation>
    </message>
    <message>
        <source>Nu&amp;mber BackColor</source>
        <translation>Колір &amp;вимкнених сегментів</translation>
    </message>
    <message>
        <source>Number &amp;ForeColor</source>
        <translation>Колір &amp;увімкнених сегментів</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>Відновити т&amp;ипові налаштування</translation>
    </message>
    <message>
        <source>F&amp;orm BackColor</source>
        <translation>Колір ві&amp;кна</translation>
    </message>
    <message>
        <source>&amp;Transparency</source>
        <translation>П&amp;розорість</translation>
    </message>
    <message>
        <source>&amp;Hide to tray</source>
        <translation>Сховати в &amp;область сповіщень</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>Show &amp;Program</source>
        <translation>Показати програ&amp;му</translation>
    </message>
    <message>
        <source>&amp;Hide To Tray</source>
        <translation>Сховати в &amp;область сповіщень</translation>
    </message>
    <message>
        <source>No notification area to hide to on this desktop</source>
        <translation>У цьому середовищі немає області сповіщень, куди можна сховати</translation>
    </message>
    <message>
        <source>This desktop keeps stacking for itself</source>
        <translation>Це середовище саме визначає порядок вікон</translation>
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
        <translation>Інший...</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source> or </source>
        <comment>the last of the lengths</comment>
        <translation> або </translation>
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
        <translation>Використання: horvane [ПАРАМЕТР]
Настільний годинник з рідкокристалічним сегментним індикатором.

  -h, --help             показати цю довідку і вийти
  -v, --version          показати версію і вийти

Команди для годинника: уже запущений годинник робить те саме, що пункт
його меню, і ця команда завершується; інакше годинник запускається так.
  --clock                показувати час доби
  --countdown ЧАС        зворотний відлік на ЧАС: %1
  --stop-watch           запустити секундомір
  --new-year             рахувати секунди до Нового року
  --show                 вивести годинник на передній план, зокрема з області сповіщень

Приймаються й власні параметри Qt, наприклад -platform НАЗВА і -display ДИСПЛЕЙ.
</translation>
    </message>
    <message>
        <source>horvane: %1
Try &apos;horvane --help&apos; for more information.
</source>
        <translation>horvane: %1
Спробуйте «horvane --help», щоб дізнатися більше.
</translation>
    </message>
    <message>
        <source>--countdown takes %1</source>
        <translation>--countdown приймає %1</translation>
    </message>
    <message>
        <source>%1, not &quot;%2&quot;</source>
        <translation>%1, а не «%2»</translation>
    </message>
    <message>
        <source>give the clock one command at a time</source>
        <translation>давайте годиннику одну команду за раз</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>неочікуваний аргумент «%1»</translation>
    </message>
    <message>
        <source>the option &quot;%1&quot; needs a value</source>
        <translation>параметр «%1» потребує значення</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
</context>
<context>
    <name>CountdownChoices</name>
    <message>
        <source>&amp;5 min</source>
        <translation>&amp;5 хв</translation>
    </message>
    <message>
        <source>1&amp;0 min</source>
        <translation>1&amp;0 хв</translation>
    </message>
    <message>
        <source>15 &amp;min</source>
        <translation>15 &amp;хв</translation>
    </message>
    <message>
        <source>&amp;30 min</source>
        <translation>&amp;30 хв</translation>
    </message>
    <message>
        <source>&amp;1 hour</source>
        <translation>&amp;1 година</translation>
    </message>
    <message>
        <source>&amp;2 hour</source>
        <translation>&amp;2 години</translation>
    </message>
</context>
<context>
    <name>CountdownNotice</name>
    <message>
        <source>%1 countdown finished</source>
        <translation>Зворотний відлік %1 завершено</translation>
    </message>
    <message>
        <source>Show the clock</source>
        <translation>Показати годинник</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY не встановлено</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>X-дисплей «%1» не відповідає</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY не встановлено</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>дисплей Wayland «%1» не відповідає</translation>
    </message>
    <message>
        <source>no display to show the clock on: %1</source>
        <translation>немає дисплея, щоб показати годинник: %1</translation>
    </message>
</context>
<context>
    <name>SettingsKeeper</name>
    <message>
        <source>horvane: the settings were not saved: %1
</source>
        <translation>horvane: налаштування не збережено: %1
</translation>
    </message>
</context>
<context>
    <name>TransparencyChoices</name>
    <message>
        <source>&amp;Visible</source>
        <translation>&amp;Непрозоро</translation>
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
        <translation>horvane: запущений годинник не прийняв команду
</translation>
    </message>
    <message>
        <source>horvane: running unguarded: %1
</source>
        <translation>horvane: робота без захисту від другого годинника: %1
</translation>
    </message>
</context>
</TS>
