<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>ClockWindow</name>
    <message>
        <source>Always on top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Hide to tray</source>
        <translation>Ukryj w zasobniku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>A&amp;utorun</source>
        <translation>A&amp;utostart</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>&amp;Zegar</translation>
    </message>
    <message>
        <source>Count&amp;Down</source>
        <translation>O&amp;dliczanie</translation>
    </message>
    <message>
        <source>&amp;Stop-watch</source>
        <translation>&amp;Stoper</translation>
    </message>
    <message>
        <source>Seconds before &amp;New Year</source>
        <translation>Sekundy do &amp;Nowego Roku</translation>
    </message>
    <message>
        <source>&amp;Indicator Style</source>
        <translation>&amp;Grubość segmentów</translation>
    </message>
    <message>
        <source>&amp;Thin</source>
        <translation>&amp;Cienkie</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normalne</translation>
    </message>
    <message>
        <source>T&amp;hick</source>
        <translation>&amp;Grube</translation>
    </message>
    <message>
        <source>Indicator &amp;BackColor</source>
        <translation>Kolor &amp;wyświetlacza</translation>
    </message>
    <message>
        <source>Nu&amp;mber BackColor</source>
        <translation>Kolor zgaszonych s&amp;egmentów</translation>
    </message>
    <message>
        <source>Number &amp;ForeColor</source>
        <translation>Kolor za&amp;palonych segmentów</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>P&amp;rzywróć ustawienia domyślne</translation>
    </message>
    <message>
        <source>F&amp;orm BackColor</source>
        <translation>Kolor o&amp;kna</translation>
    </message>
    <message>
        <source>&amp;Transparency</source>
        <translation>Przezro&amp;czystość</translation>
    </message>
    <message>
        <source>&amp;Hide to tray</source>
        <translation>Ukr&amp;yj w zasobniku</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Z&amp;akończ</translation>
    </message>
    <message>
        <source>Show &amp;Program</source>
        <translation>Pokaż progra&amp;m</translation>
    </message>
    <message>
        <source>&amp;Hide To Tray</source>
        <translation>Ukr&amp;yj w zasobniku</translation>
    </message>
    <message>
        <source>No notification area to hide to on this desktop</source>
        <translation>To środowisko nie ma zasobnika, w którym można się ukryć</translation>
    </message>
    <message>
        <source>This desktop keeps stacking for itself</source>
        <translation>To środowisko samo ustala kolejność okien</translation>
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
        <translation>Własny...</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source> or </source>
        <comment>the last of the lengths</comment>
        <translation> lub </translation>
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
        <translation>Użycie: horvane [OPCJA]
Zegar na pulpit z segmentowym wyświetlaczem ciekłokrystalicznym.

  -h, --help             wyświetla tę pomoc i kończy działanie
  -v, --version          wyświetla wersję i kończy działanie

Polecenia dla zegara: już działający zegar robi to, co pozycja jego menu,
a to polecenie się kończy; w przeciwnym razie zegar uruchamia się w ten sposób.
  --clock                pokazuje godzinę
  --countdown CZAS       odlicza CZAS: %1
  --stop-watch           uruchamia stoper
  --new-year             odlicza sekundy do Nowego Roku
  --show                 wysuwa zegar na pierwszy plan, także z zasobnika

Akceptowane są też własne opcje Qt, takie jak -platform NAZWA i -display EKRAN.
</translation>
    </message>
    <message>
        <source>horvane: %1
Try &apos;horvane --help&apos; for more information.
</source>
        <translation>horvane: %1
Polecenie „horvane --help” wyświetli więcej informacji.
</translation>
    </message>
    <message>
        <source>--countdown takes %1</source>
        <translation>--countdown przyjmuje %1</translation>
    </message>
    <message>
        <source>%1, not &quot;%2&quot;</source>
        <translation>%1, a nie „%2”</translation>
    </message>
    <message>
        <source>give the clock one command at a time</source>
        <translation>podawaj zegarowi jedno polecenie naraz</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>the option &quot;%1&quot; needs a value</source>
        <translation>opcja „%1” wymaga wartości</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
</context>
<context>
    <name>CountdownChoices</name>
    <message>
        <source>&amp;5 min</source>
        <translation>&amp;5 min</translation>
    </message>
    <message>
        <source>1&amp;0 min</source>
        <translation>1&amp;0 min</translation>
    </message>
    <message>
        <source>15 &amp;min</source>
        <translation>15 &amp;min</translation>
    </message>
    <message>
        <source>&amp;30 min</source>
        <translation>&amp;30 min</translation>
    </message>
    <message>
        <source>&amp;1 hour</source>
        <translation>&amp;1 godzina</translation>
    </message>
    <message>
        <source>&amp;2 hour</source>
        <translation>&amp;2 godziny</translation>
    </message>
</context>
<context>
    <name>CountdownNotice</name>
    <message>
        <source>%1 countdown finished</source>
        <translation>Odliczanie %1 zakończone</translation>
    </message>
    <message>
        <source>Show the clock</source>
        <translation>Pokaż zegar</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>zmienna DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>ekran X „%1” nie odpowiada</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>zmienna WAYLAND_DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>ekran Wayland „%1” nie odpowiada</translation>
    </message>
    <message>
        <source>no display to show the clock on: %1</source>
        <translation>brak ekranu, na którym można pokazać zegar: %1</translation>
    </message>
</context>
<context>
    <name>SettingsKeeper</name>
    <message>
        <source>horvane: the settings were not saved: %1
</source>
        <translation>horvane: ustawienia nie zostały zapisane: %1
</translation>
    </message>
</context>
<context>
    <name>TransparencyChoices</name>
    <message>
        <source>&amp;Visible</source>
        <translation>&amp;Nieprzezroczyste</translation>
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
        <translation>horvane: działający zegar nie przyjął polecenia
</translation>
    </message>
    <message>
        <source>horvane: running unguarded: %1
</source>
        <translation>horvane: działa bez ochrony przed drugim zegarem: %1
</translation>
    </message>
</context>
</TS>
