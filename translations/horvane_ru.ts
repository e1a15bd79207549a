<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>ClockWindow</name>
    <message>
        <source>Always on top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Hide to tray</source>
        <translation>Свернуть в область уведомлений</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>О про&amp;грамме</translation>
    </message>
    <message>
        <source>A&amp;utorun</source>
        <translation>&amp;Автозапуск</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>&amp;Часы</translation>
    </message>
    <message>
        <source>Count&amp;Down</source>
        <translation>&amp;Обратный отсчёт</translation>
    </message>
    <message>
        <source>&amp;Stop-watch</source>
        <translation>&amp;Секундомер</translation>
    </message>
    <message>
        <source>Seconds before &amp;New Year</source>
        <translation>Секунды до &amp;Нового года</translation>
    </message>
    <message>
        <source>&amp;Indicator Style</source>
        <translation>&amp;Толщина сегментов</translation>
    </message>
    <message>
        <source>&amp;Thin</source>
        <translation>&amp;Тонкие</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Обычные</translation>
    </message>
    <message>
        <source>T&amp;hick</source>
        <translation>То&amp;лстые</translation>
    </message>
    <message>
        <source>Indicator &amp;BackColor</source>
        <translation>Цвет &amp;индикатора</translation>
    </message>
    <message>
        <source>Nu&amp;mber BackColor</source>
        <translation>Цвет &amp;погашенных сегментов</translation>
    </message>
    <message>
        <source>Number &amp;ForeColor</source>
        <translation>Цвет го&amp;рящих сегментов</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>Восстановить настройки по &amp;умолчанию</translation>
    </message>
    <message>
        <source>F&amp;orm BackColor</source>
        <translation>Цвет о&amp;кна</translation>
    </message>
    <message>
        <source>&amp;Transparency</source>
        <translation>Про&amp;зрачность</translation>
    </message>
    <message>
        <source>&amp;Hide to tray</source>
        <translation>Св&amp;ернуть в область уведомлений</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Show &amp;Program</source>
        <translation>Показать програ&amp;мму</translation>
    </message>
    <message>
        <source>&amp;Hide To Tray</source>
        <translation>Св&amp;ернуть в область уведомлений</translation>
    </message>
    <message>
        <source>No notification area to hide to on this desktop</source>
        <translation>В этом окружении нет области уведомлений, куда можно свернуть</translation>
    </message>
    <message>
        <source>This desktop keeps stacking for itself</source>
        <translation>Это окружение само определяет порядок окон</translation>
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
        <translation>Другой...</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source> or </source>
        <comment>the last of the lengths</comment>
        <translation> или </translation>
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
        <translation>Использование: horvane [ПАРАМЕТР]
Настольные часы с жидкокристаллическим сегментным индикатором.

  -h, --help             показать эту справку и выйти
  -v, --version          показать версию и выйти

Команды для часов: уже запущенные часы делают то же, что пункт их меню,
и эта команда завершается; иначе часы запускаются в этом режиме.
  --clock                показывать время суток
  --countdown ВРЕМЯ      обратный отсчёт на ВРЕМЯ: %1
  --stop-watch           запустить секундомер
  --new-year             считать секунды до Нового года
  --show                 вывести часы на передний план, в том числе из трея

Принимаются и собственные параметры Qt, например -platform ИМЯ и -display ДИСПЛЕЙ.
</translation>
    </message>
    <message>
        <source>horvane: %1
Try &apos;horvane --help&apos; for more information.
</source>
        <translation>horvane: %1
По команде «horvane --help» можно получить дополнительную информацию.
</translation>
    </message>
    <message>
        <source>--countdown takes %1</source>
        <translation>--countdown принимает %1</translation>
    </message>
    <message>
        <source>%1, not &quot;%2&quot;</source>
        <translation>%1, а не «%2»</translation>
    </message>
    <message>
        <source>give the clock one command at a time</source>
        <translation>давайте часам одну команду за раз</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
    <message>
        <source>the option &quot;%1&quot; needs a value</source>
        <translation>параметру «%1» нужно значение</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
</context>
<context>
    <name>CountdownChoices</name>
    <message>
        <source>&amp;5 min</source>
        <translation>&amp;5 мин</translation>
    </message>
    <message>
        <source>1&amp;0 min</source>
        <translation>1&amp;0 мин</translation>
    </message>
    <message>
        <source>15 &amp;min</source>
        <translation>15 &amp;мин</translation>
    </message>
    <message>
        <source>&amp;30 min</source>
        <translation>&amp;30 мин</translation>
    </message>
    <message>
        <source>&amp;1 hour</source>
        <translation>&amp;1 час</translation>
    </message>
    <message>
        <source>&amp;2 hour</source>
        <translation>&amp;2 часа</translation>
    </message>
</context>
<context>
    <name>CountdownNotice</name>
    <message>
        <source>%1 countdown finished</source>
        <translation>Обратный отсчёт %1 завершён</translation>
    </message>
    <message>
        <source>Show the clock</source>
        <translation>Показать часы</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY не задана</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>X-дисплей «%1» не отвечает</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY не задана</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>дисплей Wayland «%1» не отвечает</translation>
    </message>
    <message>
        <source>no display to show the clock on: %1</source>
        <translation>нет дисплея, чтобы показать часы: %1</translation>
    </message>
</context>
<context>
    <name>SettingsKeeper</name>
    <message>
        <source>horvane: the settings were not saved: %1
</source>
        <translation>horvane: настройки не сохранены: %1
</translation>
    </message>
</context>
<context>
    <name>TransparencyChoices</name>
    <message>
        <source>&amp;Visible</source>
        <translation>&amp;Непрозрачно</translation>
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
        <translation>horvane: запущенные часы не приняли команду
</translation>
    </message>
    <message>
        <source>horvane: running unguarded: %1
</source>
        <translation>horvane: работа без защиты от вторых часов: %1
</translation>
    </message>
</context>
</TS>
