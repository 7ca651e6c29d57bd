<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BirthDateRules</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte gib deinen Namen ein</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Bitte gib einen gültigen Tag oder Monat ein!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Bitte gib einen gültigen Tag oder Monat ein!</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options] [FILE]
</source>
        <translation>Aufruf: %1 [Optionen] [DATEI]
</translation>
    </message>
    <message>
        <source>%1: %2
%3Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
%3„%1 --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>Find your sun sign and what the colours of its zodiac flag say about you.</source>
        <translation>Finde dein Sternzeichen und erfahre, was die Farben seiner Tierkreisflagge über dich sagen.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>A saved reading (.zod) to open.</source>
        <translation>Eine gespeicherte Deutung (.zod) zum Öffnen.</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME and -display NAME, are passed on to Qt.
</source>
        <translation>
Die Optionen von Qt selbst, etwa -platform NAME und -display NAME, werden an Qt weitergereicht.
</translation>
    </message>
    <message>
        <source>only one file can be opened at a time.</source>
        <translation>es lässt sich nur eine Datei auf einmal öffnen.</translation>
    </message>
    <message>
        <source>the file name is empty.</source>
        <translation>der Dateiname ist leer.</translation>
    </message>
    <message>
        <source>%1: a graphical display is needed (X11 or Wayland), and none could be reached</source>
        <translation>%1: eine grafische Anzeige (X11 oder Wayland) wird benötigt, aber keine war erreichbar</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>nach „%1“ fehlt der Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>unerwarteter Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
This file is set to read-only.
Try again with a different file name.</source>
        <translation>%1
Diese Datei ist schreibgeschützt.
Versuche es mit einem anderen Dateinamen.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchtest du die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>ImageList</name>
    <message>
        <source>The sign of %1</source>
        <translation>Das Sternzeichen %1</translation>
    </message>
    <message>
        <source>The flag of %1</source>
        <translation>Die Flagge des Sternzeichens %1</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>it takes no requests.</source>
        <translation>Es nimmt keine Anfragen an.</translation>
    </message>
    <message>
        <source>it cannot be reached (%1).</source>
        <translation>Es ist nicht erreichbar (%1).</translation>
    </message>
    <message>
        <source>it cannot be reached.</source>
        <translation>Es ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>it did not answer in time.</source>
        <translation>Es hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>it stopped answering.</source>
        <translation>Es antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>it gave an answer that was not understood.</source>
        <translation>Seine Antwort war nicht zu verstehen.</translation>
    </message>
    <message>
        <source>it ended the call without an answer.</source>
        <translation>Es hat die Verbindung ohne Antwort beendet.</translation>
    </message>
    <message>
        <source>the path is too long to hand over.</source>
        <translation>Der Pfad ist zu lang, um ihn zu übergeben.</translation>
    </message>
    <message>
        <source>it does not listen for files from other launches.</source>
        <translation>Es nimmt keine Dateien von weiteren Starts an.</translation>
    </message>
</context>
<context>
    <name>Launchers</name>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>Öffnet %1 in deinem Webbrowser</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Zur Website</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Ü&amp;ber Qel Vexora</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Find Vexora</source>
        <translation>Vexora &amp;finden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>Printers</name>
    <message>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>No printer is set as the default printer.</source>
        <translation>Kein Drucker ist als Standarddrucker festgelegt.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>Der Drucker %1 ist angehalten.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>it is about to end (its exit screen is open).</source>
        <translation>Es wird gerade beendet (sein Abschlussfenster ist offen).</translation>
    </message>
    <message>
        <source>Qel Vexora did not open %1: %2</source>
        <translation>Qel Vexora hat %1 nicht geöffnet: %2</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Sun Sign</source>
        <translation>Sternzeichen</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Herrscherplanet</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Glückszahl</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Glücksfarbe</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Glückstag</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Passt zu</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>Geburtsstein</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Famous Persons Born Under Your Sign</source>
        <translation>Berühmte Menschen deines Zeichens</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Stärken</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Schwächen</translation>
    </message>
</context>
<context>
    <name>ReadingFiles</name>
    <message>
        <source>The reading could not be saved to %1.
%2</source>
        <translation>Die Deutung konnte nicht unter %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>The reading could not be printed.
%1</source>
        <translation>Die Deutung konnte nicht gedruckt werden.
%1</translation>
    </message>
    <message>
        <source>Qel Vexora reading</source>
        <translation>Qel-Vexora-Deutung</translation>
    </message>
    <message>
        <source>The PDF file could not be made in full.</source>
        <translation>Die PDF-Datei konnte nicht vollständig erstellt werden.</translation>
    </message>
    <message>
        <source>

Save it as a PDF file instead?</source>
        <translation>

Stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Save the reading as a PDF file</source>
        <translation>Deutung als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)|*.pdf</source>
        <translation>PDF-Datei (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Quelldatei auswählen</translation>
    </message>
    <message>
        <source>Qel Zodiac Signs (*.zod)|*.zod</source>
        <translation>Qel-Sternzeichen (*.zod)|*.zod</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.
%2</source>
        <translation>Die Datei %1 lässt sich nicht öffnen.
%2</translation>
    </message>
    <message>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Deine Sternzeichen-Deutung speichern …</translation>
    </message>
    <message>
        <source>Rich Text Format | *.zod</source>
        <translation>Rich-Text-Format | *.zod</translation>
    </message>
    <message>
        <source>These characters of the name cannot be kept in a saved reading and would come back as &quot;?&quot;: %1
Save anyway?</source>
        <translation>Diese Zeichen des Namens lassen sich in einer gespeicherten Deutung nicht erhalten und kämen als „?“ zurück: %1
Trotzdem speichern?</translation>
    </message>
    <message>
        <source>The printer system refused the job.</source>
        <translation>Das Drucksystem hat den Auftrag abgelehnt.</translation>
    </message>
</context>
<context>
    <name>ReadingReport</name>
    <message>
        <source>Qel Vexora reading for %1</source>
        <translation>Qel-Vexora-Deutung für %1</translation>
    </message>
    <message>
        <source>Born on %1 %2 %3</source>
        <translation>Geboren am %1. %2 %3</translation>
    </message>
    <message>
        <source>Born on 1 %1 %2</source>
        <translation>Geboren am 1. %1 %2</translation>
    </message>
</context>
<context>
    <name>SavedEntry</name>
    <message>
        <source>Please Check The File.</source>
        <translation>Bitte überprüfe die Datei.</translation>
    </message>
</context>
<context>
    <name>SignCatalogue</name>
    <message>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>kardinal</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>Löwe, Schütze</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>fix</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>Steinbock, Jungfrau</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>beweglich</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>Wassermann, Waage</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>Fische, Skorpion</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>Widder, Schütze</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Saphir</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>Steinbock, Stier</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>Wassermann, Zwillinge</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Pluto und Mars</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Weinrot und Schwarz</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topas</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>Krebs, Fische</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>Widder, Löwe</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Steinbock</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granat</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>Stier, Jungfrau</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Uranus und Saturn</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message>
        <source>Gemini, Libra</source>
        <translation>Zwillinge, Waage</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Neptun und Jupiter</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>Cancer, Scorpio</source>
        <translation>Krebs, Skorpion</translation>
    </message>
    <message>
        <source>FLAG OF ARIES</source>
        <translation>FLAGGE DES WIDDERS</translation>
    </message>
    <message>
        <source>FLAG OF TAURUS</source>
        <translation>FLAGGE DES STIERS</translation>
    </message>
    <message>
        <source>FLAG OF GEMINI</source>
        <translation>FLAGGE DER ZWILLINGE</translation>
    </message>
    <message>
        <source>FLAG OF CANCER</source>
        <translation>FLAGGE DES KREBSES</translation>
    </message>
    <message>
        <source>FLAG OF LEO</source>
        <translation>FLAGGE DES LÖWEN</translation>
    </message>
    <message>
        <source>FLAG OF VIRGO</source>
        <translation>FLAGGE DER JUNGFRAU</translation>
    </message>
    <message>
        <source>FLAG OF LIBRA</source>
        <translation>FLAGGE DER WAAGE</translation>
    </message>
    <message>
        <source>FLAG OF SCORPIO</source>
        <translation>FLAGGE DES SKORPIONS</translation>
    </message>
    <message>
        <source>FLAG OF SAGITTARIUS</source>
        <translation>FLAGGE DES SCHÜTZEN</translation>
    </message>
    <message>
        <source>FLAG OF CAPRICORN</source>
        <translation>FLAGGE DES STEINBOCKS</translation>
    </message>
    <message>
        <source>FLAG OF PISCES</source>
        <translation>FLAGGE DER FISCHE</translation>
    </message>
    <message>
        <source>The </source>
        <translation>Die </translation>
    </message>
    <message>
        <source>The center of the </source>
        <translation>Die Mitte der </translation>
    </message>
    <message>
        <source>Vincent van Gogh, Charlie Chaplin, Hans Christian Andersen, Maya Angelou, Marlon Brando.</source>
        <translation>Vincent van Gogh, Charlie Chaplin, Hans Christian Andersen, Maya Angelou, Marlon Brando.</translation>
    </message>
    <message>
        <source>Karl Marx, Sigmund Freud, Johannes Brahms, Audrey Hepburn, George Clooney.</source>
        <translation>Karl Marx, Sigmund Freud, Johannes Brahms, Audrey Hepburn, George Clooney.</translation>
    </message>
    <message>
        <source>Queen Victoria, Marilyn Monroe, Frank Lloyd Wright, William Butler Yeats, Natalie Portman.</source>
        <translation>Königin Victoria, Marilyn Monroe, Frank Lloyd Wright, William Butler Yeats, Natalie Portman.</translation>
    </message>
    <message>
        <source>Princess Diana, Frida Kahlo, Gustav Mahler, Lionel Messi, Helen Keller.</source>
        <translation>Prinzessin Diana, Frida Kahlo, Gustav Mahler, Lionel Messi, Helen Keller.</translation>
    </message>
    <message>
        <source>Barack Obama, Madonna, Mick Jagger, Neil Armstrong, Alfred Hitchcock, Robert De Niro.</source>
        <translation>Barack Obama, Madonna, Mick Jagger, Neil Armstrong, Alfred Hitchcock, Robert De Niro.</translation>
    </message>
    <message>
        <source>Michael Jackson, Agatha Christie, Ingrid Bergman, Sean Connery, Keanu Reeves.</source>
        <translation>Michael Jackson, Agatha Christie, Ingrid Bergman, Sean Connery, Keanu Reeves.</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Oscar Wilde, Serena Williams, Eleanor Roosevelt.</source>
        <translation>Mahatma Gandhi, John Lennon, Oscar Wilde, Serena Williams, Eleanor Roosevelt.</translation>
    </message>
    <message>
        <source>Pablo Picasso, Marie Curie, Julia Roberts, Auguste Rodin, Theodore Roosevelt.</source>
        <translation>Pablo Picasso, Marie Curie, Julia Roberts, Auguste Rodin, Theodore Roosevelt.</translation>
    </message>
    <message>
        <source>Walt Disney, Winston Churchill, Jane Austen, Frank Sinatra, Taylor Swift, Britney Spears, Jimi Hendrix.</source>
        <translation>Walt Disney, Winston Churchill, Jane Austen, Frank Sinatra, Taylor Swift, Britney Spears, Jimi Hendrix.</translation>
    </message>
    <message>
        <source>Elvis Presley, David Bowie, Stephen Hawking, Louis Pasteur, Henri Matisse, Denzel Washington, Marlene Dietrich.</source>
        <translation>Elvis Presley, David Bowie, Stephen Hawking, Louis Pasteur, Henri Matisse, Denzel Washington, Marlene Dietrich.</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens.</source>
        <translation>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens.</translation>
    </message>
    <message>
        <source>Albert Einstein, Elizabeth Taylor, Steve Jobs, Alexander Graham Bell, Pierre-Auguste Renoir.</source>
        <translation>Albert Einstein, Elizabeth Taylor, Steve Jobs, Alexander Graham Bell, Pierre-Auguste Renoir.</translation>
    </message>
    <message>
        <source>You are a born pioneer, happiest when you are the first to set foot on new ground and never content to follow a path that somebody else has already worn smooth. You rely on yourself before anybody else, and you would rather solve a problem with your own two hands than wait for help to arrive. Your courage is real and quietly contagious: where others see danger, you see a challenge worth meeting head on. Your mind is quick and sharply analytical, so you size up a situation in moments and act while others are still weighing their options. You have energy to spare, and people often wonder where you find it. You love a good contest and play to win, yet a worthy rival earns your respect as much as your competitive fire.</source>
        <translation>Du bist eine geborene Pioniernatur und am glücklichsten, wenn du vor allen anderen Neuland betrittst; ausgetretene Pfade anderer genügen dir nie. Du verlässt dich zuerst auf dich selbst und packst ein Problem lieber eigenhändig an, als auf Hilfe zu warten. Dein Mut ist echt und auf leise Art ansteckend: Wo andere Gefahr sehen, siehst du eine lohnende Herausforderung, der du dich direkt stellst. Dein Verstand ist schnell und scharf analytisch, darum erfasst du eine Lage im Nu und handelst, während andere noch ihre Möglichkeiten abwägen. Du hast Energie im Überfluss, und die Leute fragen sich oft, woher du sie nimmst. Du liebst einen guten Wettstreit und spielst, um zu gewinnen, doch ein würdiger Gegner verdient sich deinen Respekt ebenso, wie er deinen Kampfgeist entfacht.</translation>
    </message>
    <message>
        <source>You have a patience that others can only envy, and you know that the best things in life grow slowly and are worth the wait. You are practical to the core, preferring solid results to grand promises, and your feet stay firmly on the ground when those around you are carried away. Once you give your loyalty, you give it for life, and the people you love feel safe and cherished in your steady, gentle warmth. You have a shrewd head for money and rarely spend a penny without knowing what it will bring you in return. Friends and colleagues know that you can always be depended upon, because you finish what you start. You work in a careful, methodical way, and your natural caution keeps you from many of the mistakes that trip up more hasty people.</source>
        <translation>Um deine Geduld können andere dich nur beneiden, und du weißt, dass die besten Dinge im Leben langsam wachsen und das Warten lohnen. Du bist durch und durch praktisch veranlagt, dir sind handfeste Ergebnisse lieber als große Versprechungen, und du bleibst mit beiden Beinen auf dem Boden, wenn andere um dich herum abheben. Wenn du jemandem deine Treue schenkst, dann fürs Leben, und die Menschen, die du liebst, fühlen sich in deiner beständigen, sanften Wärme sicher und geliebt. In Gelddingen bist du gewitzt und gibst kaum einen Cent aus, ohne zu wissen, was er dir einbringt. Freunde und Kollegen wissen, dass sie sich jederzeit auf dich verlassen können, denn du bringst zu Ende, was du anfängst. Du arbeitest sorgfältig und methodisch, und deine natürliche Vorsicht bewahrt dich vor vielen Fehlern, über die hastigere Menschen stolpern.</translation>
    </message>
    <message>
        <source>You adapt to new people and new places with an ease that others find astonishing, and you are rarely thrown for long by a sudden change of plan. Your talents are wonderfully varied, and you can move from one task to another without losing your stride. Your mind works at lightning speed, picking up ideas, jokes and facts far faster than most people can put them into words. You welcome change rather than fearing it, because every fresh beginning brings something new to explore. You seem to know a little about almost everything, from science and history to the latest gossip, and you love to share what you know. You are lively, witty company, and a party or a long journey is never dull when you are there to keep the conversation sparkling.</source>
        <translation>Du stellst dich mit einer Leichtigkeit auf neue Menschen und neue Orte ein, die andere verblüfft, und eine plötzliche Planänderung bringt dich selten lange aus dem Konzept. Deine Talente sind wunderbar vielseitig, und du wechselst von einer Aufgabe zur nächsten, ohne aus dem Tritt zu kommen. Dein Verstand arbeitet blitzschnell und nimmt Ideen, Witze und Fakten weit schneller auf, als die meisten Menschen sie in Worte fassen können. Veränderungen heißt du willkommen, statt sie zu fürchten, denn jeder Neuanfang hält etwas Neues zum Entdecken bereit. Du scheinst über fast alles ein wenig zu wissen, von Naturwissenschaft und Geschichte bis zum neuesten Klatsch, und du teilst dein Wissen gern. Du bist eine lebhafte, witzige Gesellschaft, und keine Party und keine lange Reise wird langweilig, wenn du dabei bist und für ein sprühendes Gespräch sorgst.</translation>
    </message>
    <message>
        <source>You are deeply sensitive to the moods of the people around you, and you often sense that something is wrong long before a word has been spoken. Your voice is soft and gentle, and you rarely need to raise it to be heard, because people instinctively lean closer to listen. You offer sympathy freely, and friends in trouble find that your door, and your heart, are always open to them. Your imagination is rich and vivid, filling your inner world with memories, dreams and stories that can carry you far from everyday cares. You feel everything keenly, and your emotions give warmth and colour to all that you do. Above all, you are a natural carer who loves to nurture and protect, whether it is a child, a friend, a garden or a struggling colleague. Your home is your safe haven, and you make it a place where everyone who enters feels welcome and well looked after.</source>
        <translation>Du hast ein feines Gespür für die Stimmungen der Menschen um dich herum, und oft ahnst du, dass etwas nicht stimmt, lange bevor ein Wort gefallen ist. Deine Stimme ist leise und sanft, und du musst sie selten erheben, um gehört zu werden, denn die Leute rücken unwillkürlich näher, um zuzuhören. Du schenkst dein Mitgefühl bereitwillig, und Freunde in Not erfahren, dass deine Tür und dein Herz ihnen immer offen stehen. Deine Fantasie ist reich und lebendig und füllt deine innere Welt mit Erinnerungen, Träumen und Geschichten, die dich weit fort von den Sorgen des Alltags tragen können. Du empfindest alles sehr intensiv, und deine Gefühle verleihen allem, was du tust, Wärme und Farbe. Vor allem aber bist du von Natur aus fürsorglich und hegst und beschützt gern, sei es ein Kind, ein Freund, ein Garten oder ein Kollege, der gerade zu kämpfen hat. Dein Zuhause ist dein sicherer Hafen, und du machst es zu einem Ort, an dem sich alle, die eintreten, willkommen und gut aufgehoben fühlen.</translation>
    </message>
    <message>
        <source>You are modest about your many gifts and would rather let your work speak for you than boast. You hold yourself to the highest standards, and nothing leaves your hands until it is as close to perfect as you can make it. Your home and your desk are clean and orderly, and you know exactly where everything is. You plan ahead with great care, so you are seldom caught unprepared. Your kindness is quiet but genuine, and you help others without fuss. Practical and sensible, you always find a way to get things done.</source>
        <translation>Du bist bescheiden, was deine vielen Gaben angeht, und lässt lieber deine Arbeit für dich sprechen, statt zu prahlen. Du legst an dich selbst die höchsten Maßstäbe an und gibst nichts aus der Hand, bevor es so perfekt wie nur möglich ist. Dein Zuhause und dein Schreibtisch sind sauber und ordentlich, und du weißt genau, wo alles liegt. Du planst mit großer Sorgfalt voraus, sodass dich selten etwas unvorbereitet trifft. Deine Güte ist leise, aber echt, und du hilfst anderen ohne großes Aufheben. Praktisch und vernünftig, wie du bist, findest du immer einen Weg, die Dinge zu erledigen.</translation>
    </message>
    <message>
        <source>You are a born diplomat, with a gift for seeing every side of an argument and finding the words that bring opposing parties together. Your charm is effortless and warm, and people feel at ease in your company from the first moment. You are a true romantic at heart, and love, beauty and partnership matter to you more than anything else. Your taste is refined and elegant, showing itself in the way you dress, the way you furnish your home and the grace with which you move through the world. You look on the bright side of life and believe that most problems can be solved with goodwill and enough patience. Your artistic eye is keen, and music, painting and fine design give you a joy you love to share with others.</source>
        <translation>Diplomatie liegt dir im Blut: Du hast die Gabe, jede Seite eines Streits zu sehen und die Worte zu finden, die gegnerische Parteien zusammenbringen. Dein Charme ist mühelos und warm, und die Menschen fühlen sich vom ersten Moment an wohl in deiner Gesellschaft. Im Herzen bist du durch und durch romantisch, und Liebe, Schönheit und Partnerschaft bedeuten dir mehr als alles andere. Dein Geschmack ist erlesen und elegant und zeigt sich in deiner Kleidung, in der Einrichtung deines Zuhauses und in der Anmut, mit der du dich durch die Welt bewegst. Du siehst die Sonnenseite des Lebens und glaubst, dass sich die meisten Probleme mit gutem Willen und genug Geduld lösen lassen. Du hast einen wachen Blick für alles Künstlerische, und Musik, Malerei und edles Design schenken dir eine Freude, die du gern mit anderen teilst.</translation>
    </message>
    <message>
        <source>You live with an intensity that others can feel the moment you walk into a room, and nothing you do is ever done by halves. Your will is strong and utterly unbending, and once you have set your heart on a goal you will pursue it through every obstacle. You carry a quiet power that needs no noise or fuss to make itself felt. Under your calm exterior lies a fighting spirit that you keep well hidden until the moment when it is truly needed. Your perception is remarkable: you read people like open books and see through pretence in an instant. You are driven by deep inner motivation rather than by praise, and you are resourceful enough to turn even the poorest circumstances to your advantage.</source>
        <translation>Du lebst mit einer Intensität, die andere spüren, sobald du einen Raum betrittst, und du machst nie etwas nur halb. Dein Wille ist stark und völlig unbeugsam, und hast du dein Herz einmal an ein Ziel gehängt, verfolgst du es durch alle Hindernisse hindurch. Du trägst eine stille Kraft in dir, die keinen Lärm und kein Aufhebens braucht, um spürbar zu werden. Unter deinem ruhigen Äußeren steckt ein Kampfgeist, den du gut verborgen hältst, bis der Moment kommt, in dem er wirklich gebraucht wird. Dein Gespür ist bemerkenswert: Du liest in anderen wie in einem offenen Buch und durchschaust jede Verstellung im Nu. Dich treibt eine tiefe innere Motivation an, nicht das Lob anderer, und du bist findig genug, selbst die ungünstigsten Umstände zu deinem Vorteil zu wenden.</translation>
    </message>
    <message>
        <source>You are happy-go-lucky by nature, greeting each new day with a smile and trusting that things will somehow work out for the best. Your spirit is adventurous, and you long to travel, to explore distant lands and to meet people whose lives are quite unlike your own. You have an enterprising streak, always ready to start a new venture or to try an idea that nobody else has yet dared to attempt. Your interests are many and varied, and you can turn your hand to sport, study, business or the arts with equal enthusiasm. You are willing to take risks that would make more careful people tremble, and more often than not your boldness is rewarded. Your optimism is boundless and wonderfully catching, lifting the spirits of everyone around you. Life with you is never boring, because you treat the whole world as a playground full of surprises just waiting to be discovered.</source>
        <translation>Du bist von Natur aus unbekümmert, begrüßt jeden neuen Tag mit einem Lächeln und vertraust darauf, dass sich die Dinge irgendwie zum Guten fügen. Dein Geist ist abenteuerlustig, und du sehnst dich danach zu reisen, ferne Länder zu erkunden und Menschen zu begegnen, deren Leben sich ganz von deinem unterscheidet. In dir steckt Unternehmungsgeist: Du bist stets bereit, ein neues Vorhaben zu beginnen oder eine Idee auszuprobieren, an die sich noch niemand gewagt hat. Deine Interessen sind zahlreich und vielfältig, und du stürzt dich mit gleicher Begeisterung auf Sport, Studium, Geschäfte oder die Künste. Du gehst Risiken ein, bei denen vorsichtigere Menschen zittern würden, und meistens wird dein Wagemut belohnt. Dein Optimismus ist grenzenlos und wunderbar ansteckend und hebt die Stimmung aller um dich herum. Mit dir wird das Leben nie langweilig, denn für dich ist die ganze Welt ein Spielplatz voller Überraschungen, die nur darauf warten, entdeckt zu werden.</translation>
    </message>
    <message>
        <source>You respect tradition and value the wisdom of those who came before you, and you find comfort in customs that have stood the test of time. Your character is stable and steady, and in a crisis others turn to you because you remain calm when everyone else loses their head. You are one of the hardest workers anyone could hope to meet, and you never shy away from long hours or tough tasks. You are prudent with your time and your money, thinking carefully before you commit to anything. You are your own sternest critic, always looking for ways to improve, and this honest self-examination helps you grow stronger year by year. Your discipline is admirable, and it carries you steadily towards goals that others would have abandoned.</source>
        <translation>Du achtest die Tradition und schätzt die Weisheit derer, die vor dir kamen, und in Bräuchen, die sich über lange Zeit bewährt haben, findest du Geborgenheit. Dein Charakter ist gefestigt und beständig, und in einer Krise wenden sich andere an dich, weil du ruhig bleibst, wenn alle anderen den Kopf verlieren. Man wird kaum jemanden finden, der so hart arbeitet wie du, und du scheust weder lange Arbeitstage noch schwierige Aufgaben. Mit deiner Zeit und deinem Geld gehst du umsichtig um und überlegst genau, bevor du dich auf etwas festlegst. Niemand ist so streng mit dir wie du selbst; du suchst ständig nach Wegen, dich zu verbessern, und diese ehrliche Selbstprüfung macht dich Jahr für Jahr stärker. Deine Disziplin ist bewundernswert, und sie trägt dich beharrlich auf Ziele zu, die andere längst aufgegeben hätten.</translation>
    </message>
    <message>
        <source>You have a magnetic personality that draws interesting people to you from every walk of life. You are a humanitarian at heart, and you care deeply about the well-being of people everywhere, not just of those close to you. You have a rare ability to see both sides of any question, which makes you a fair judge and a wise counsellor. Your thinking is unconventional and original, and you are never afraid to break with custom if you believe there is a better way. You are frank and honest, saying what you really think, and people value your directness even when the truth is hard to hear. Your generosity extends to the whole of society, and you gladly give your time, your money and your talents to good causes that aim to make the world a fairer place.</source>
        <translation>Deine Persönlichkeit wirkt wie ein Magnet und zieht interessante Menschen aus allen Lebensbereichen an. Im Herzen bist du menschenfreundlich und sorgst dich aufrichtig um das Wohl der Menschen überall, nicht nur um das derer, die dir nahestehen. Du hast die seltene Fähigkeit, bei jeder Frage beide Seiten zu sehen, und darum urteilst du gerecht und gibst weisen Rat. Dein Denken ist unkonventionell und originell, und du scheust dich nie, mit dem Üblichen zu brechen, wenn du glaubst, dass es einen besseren Weg gibt. Du bist offen und ehrlich und sagst, was du wirklich denkst, und die Menschen schätzen deine Direktheit, auch wenn die Wahrheit schwer zu hören ist. Deine Großzügigkeit gilt der ganzen Gesellschaft, und gern setzt du deine Zeit, dein Geld und deine Talente für gute Zwecke ein, die die Welt gerechter machen wollen.</translation>
    </message>
    <message>
        <source>You adjust gracefully to whatever life sends, flowing around obstacles like water rather than fighting them. You are friendly and approachable, and strangers often find themselves telling you their life stories within minutes. Your sensitivity is a gift, allowing you to feel the joys and sorrows of others as if they were your own. You are popular wherever you go, loved for your gentle humour and kind heart. Home means a lot to you, and you are happiest in a cosy nest surrounded by the people you love. Your intuition is remarkable, and your hunches are very often right. You willingly put the needs of others before your own, and you give without expecting anything in return.</source>
        <translation>Du passt dich anmutig allem an, was das Leben dir bringt, und fließt wie Wasser um Hindernisse herum, statt gegen sie anzukämpfen. Du bist freundlich und zugänglich, und Fremde ertappen sich oft dabei, dir nach wenigen Minuten ihre Lebensgeschichte zu erzählen. Deine Feinfühligkeit ist eine Gabe: Du spürst die Freuden und Sorgen anderer, als wären es deine eigenen. Wo immer du hinkommst, bist du beliebt, und man liebt dich für deinen sanften Humor und dein gutes Herz. Dein Zuhause bedeutet dir viel, und am glücklichsten bist du in einem gemütlichen Nest, umgeben von den Menschen, die du liebst. Deine Intuition ist erstaunlich, und deine Ahnungen treffen sehr oft zu. Bereitwillig stellst du die Bedürfnisse anderer über deine eigenen, und du gibst, ohne etwas dafür zu erwarten.</translation>
    </message>
    <message>
        <source>You are a natural leader, and people turn to you without thinking when a decision has to be made or a team needs a captain. Your personality is warm and magnetic, drawing friends, admirers and followers to you wherever you go. You know what you want and are not afraid to say so, and your confident, assertive manner inspires trust in those who work beside you. You love the limelight and feel most alive when all eyes are on you, whether you are telling a story at dinner or standing on a stage. Your generosity is legendary: you give your time, your money and your praise with an open hand and a big heart. You are fiercely loyal to your friends and will defend them against anyone. Your ambitions are large, and you aim for the very top in everything you attempt. You face the future with sunny optimism, convinced that tomorrow will be even better than today. You are also a gifted organiser who can turn chaos into order and make every event a memorable success. You were truly born to shine.</source>
        <translation>Du bist zum Führen geboren, und man wendet sich ganz selbstverständlich an dich, wenn eine Entscheidung fallen muss oder eine Mannschaft einen Kapitän braucht. Du hast ein warmes, magnetisches Wesen, das Freunde, Bewunderer und Anhänger anzieht, wo immer du hinkommst. Du weißt, was du willst, und sagst es auch offen; dein selbstbewusstes, bestimmtes Auftreten weckt Vertrauen bei allen, die mit dir arbeiten. Du liebst das Rampenlicht und fühlst dich am lebendigsten, wenn alle Blicke auf dir ruhen, ob du beim Abendessen eine Geschichte erzählst oder auf der Bühne stehst. Deine Großzügigkeit ist legendär: Du schenkst deine Zeit, dein Geld und dein Lob mit offener Hand und großem Herzen. Deinen Freunden hältst du leidenschaftlich die Treue und verteidigst sie gegen jeden. Du hast große Ziele und willst in allem, was du anpackst, ganz nach oben. Du blickst mit sonnigem Optimismus in die Zukunft, überzeugt, dass morgen alles noch besser wird als heute. Außerdem bist du ein Organisationstalent, das aus Chaos Ordnung schafft und jede Veranstaltung zu einem unvergesslichen Erfolg macht. Du bist wahrhaftig zum Strahlen geboren.</translation>
    </message>
    <message>
        <source>Your confidence can tip over into arrogance, and you may forget that other people have good ideas too. Your temper is short and can flare up violently, though the storm usually passes as quickly as it arose. You tend to be self-centred, seeing the world first of all through your own needs and wishes. You have little patience with the small faults and slow pace of others, and you may criticise them more harshly than they deserve. You often act on impulse, leaping before you look, and your recklessness can lead you into danger, debts or bitter quarrels that a moment of thought would have avoided.</source>
        <translation>Dein Selbstvertrauen kann in Arroganz umschlagen, und dann vergisst du leicht, dass auch andere gute Ideen haben. Dein Zorn ist schnell geweckt und kann heftig aufbrausen, auch wenn sich der Sturm meist so schnell legt, wie er aufkam. Du neigst zur Ichbezogenheit und siehst die Welt vor allem durch die Brille deiner Bedürfnisse und Wünsche. Mit den kleinen Schwächen und dem langsamen Tempo anderer hast du wenig Geduld, und womöglich kritisierst du sie härter, als sie es verdienen. Oft handelst du impulsiv und springst, bevor du schaust, und dein Leichtsinn kann dich in Gefahr, in Schulden oder in bitteren Streit bringen, den dir ein Moment des Nachdenkens erspart hätte.</translation>
    </message>
    <message>
        <source>You can be very stubborn, and once your mind is made up no argument will move you. You tend to be possessive of both people and things. At times you are lazy, happy to let others do the work while you enjoy your comforts. You may value possessions too highly. You are often introverted, keeping your feelings locked away, and you can be jealous. You are slow to accept change, even when it would help you.</source>
        <translation>Du kannst sehr stur sein, und hast du dich einmal entschieden, bringt dich kein Argument davon ab. Bei Menschen wie bei Dingen neigst du zu Besitzdenken. Manchmal bist du faul, überlässt die Arbeit gern anderen und machst es dir derweil bequem. Womöglich sind dir materielle Dinge zu wichtig. Oft bist du introvertiert, hältst deine Gefühle unter Verschluss und kannst eifersüchtig sein. Veränderungen nimmst du nur langsam an, selbst wenn sie dir helfen würden.</translation>
    </message>
    <message>
        <source>You can be inconsistent, saying one thing today and quite another tomorrow, which leaves others unsure where they stand. Your restless spirit makes it hard for you to settle down, and you may drift from job to job. You are prone to nervous tension, and your mind sometimes races so fast that you cannot sleep. In love and friendship you can be fickle, losing interest once the first excitement fades. You are easily distracted, and many of your brightest projects are left unfinished when something new catches your eye.</source>
        <translation>Du kannst unbeständig sein, sagst heute das eine und morgen etwas ganz anderes, sodass andere nicht wissen, woran sie bei dir sind. Dein rastloser Geist macht es dir schwer, sesshaft zu werden, und vielleicht treibst du von Job zu Job. Du neigst zu nervöser Anspannung, und manchmal rasen deine Gedanken so sehr, dass du nicht schlafen kannst. In Liebe und Freundschaft kannst du wankelmütig sein und das Interesse verlieren, sobald die erste Begeisterung verflogen ist. Du lässt dich leicht ablenken, und viele deiner glänzendsten Vorhaben bleiben liegen, sobald dir etwas Neues ins Auge fällt.</translation>
    </message>
    <message>
        <source>Your moods can change as often as the tides, and the people around you may never know whether to expect sunshine or storms. You find it hard to make up your mind, and you may dither over decisions until the chance has slipped away. You can be shrewd and even selfish, quietly looking after your own interests while appearing to care only for the needs of others. You are easily hurt, taking small remarks to heart and brooding over them for days on end. When you feel insecure or neglected, you may use guilt or tears to manipulate those you love into doing what you want.</source>
        <translation>Deine Stimmungen wechseln so oft wie die Gezeiten, und die Menschen um dich herum wissen womöglich nie, ob sie Sonnenschein oder Sturm erwartet. Es fällt dir schwer, dich zu entscheiden, und vielleicht zauderst du so lange, bis die Gelegenheit vorbei ist. Du kannst berechnend, ja selbstsüchtig sein und still deine eigenen Interessen verfolgen, während du scheinbar nur für andere da bist. Du bist schnell gekränkt, nimmst dir kleine Bemerkungen zu Herzen und grübelst tagelang darüber nach. Fühlst du dich unsicher oder vernachlässigt, manipulierst du deine Liebsten womöglich mit Schuldgefühlen oder Tränen, bis sie tun, was du willst.</translation>
    </message>
    <message>
        <source>When you are crossed, your temper can explode with a violence that shocks those who know only your sunny side. You can be arrogant, assuming that your way is the only right way and that others should simply follow. Your urge to lead can turn into a need to dominate, and you may take control of situations that are really none of your business. You are sometimes conceited, hungry for praise and deeply hurt when it does not come. Your opinions can harden into dogma, and you may refuse to listen to any point of view but your own. At your worst you are overbearing, filling every room with your presence and leaving little space for anyone else.</source>
        <translation>Wenn man dir in die Quere kommt, kann dein Zorn mit einer Heftigkeit explodieren, die alle erschreckt, die nur deine sonnige Seite kennen. Du kannst arrogant sein und davon ausgehen, dass dein Weg der einzig richtige ist und andere einfach folgen sollten. Dein Drang zu führen kann in Herrschsucht umschlagen, und womöglich reißt du das Ruder an dich, wo es dich eigentlich gar nichts angeht. Manchmal bist du eingebildet, hungrig nach Lob und tief gekränkt, wenn es ausbleibt. Deine Meinungen können zu Dogmen erstarren, und vielleicht weigerst du dich, irgendeinen anderen Standpunkt als deinen eigenen anzuhören. Im schlimmsten Fall wirkst du erdrückend: Du füllst jeden Raum mit deiner Präsenz und lässt anderen kaum Platz.</translation>
    </message>
    <message>
        <source>You can be fussy about details that nobody else would notice, and you may worry endlessly about small things that do not really matter. You tend to be overly critical of others and of yourself, pointing out every little flaw. When things are not done exactly your way, you can become irritable and sharp with the people around you.</source>
        <translation>Bei Details, die sonst keinem auffallen würden, kannst du pingelig sein, und womöglich sorgst du dich endlos um Kleinigkeiten, die gar nicht wichtig sind. Mit anderen wie mit dir selbst gehst du oft allzu kritisch um und weist auf jeden kleinen Makel hin. Wird etwas nicht genau so erledigt, wie du es willst, kannst du gereizt werden und die Menschen um dich herum scharf anfahren.</translation>
    </message>
    <message>
        <source>You can be painfully indecisive, weighing each choice so long that the moment to act slips away. You are sometimes gullible, trusting people who do not deserve it. Your love of romance can make you flirtatious, which may cause jealousy in your partner. You can be self-indulgent with food, comfort and luxury, and you tend to depend on others to make you feel whole.</source>
        <translation>Du kannst quälend unentschlossen sein und jede Wahl so lange abwägen, bis der Moment zum Handeln verstrichen ist. Manchmal bist du leichtgläubig und vertraust Menschen, die es nicht verdienen. Deine Liebe zur Romantik kann dich zum Flirten verleiten, was in deiner Beziehung Eifersucht wecken kann. Bei Essen, Komfort und Luxus kannst du maßlos sein, und du neigst dazu, andere zu brauchen, um dich ganz zu fühlen.</translation>
    </message>
    <message>
        <source>You can be blunt to the point of cruelty, saying exactly what you think without a thought for how it will be received. You have a prying nature, and you may dig into the secrets of others while jealously guarding your own. Your temper is unpredictable, and dark moods can descend without warning. You are sometimes over-confident, sure that you can handle anything alone. At your worst you can be arrogant, looking down upon those who seem weaker or less determined than you, and this can cost you friends.</source>
        <translation>Du kannst bis zur Grausamkeit unverblümt sein und sagst genau, was du denkst, ohne zu bedenken, wie es ankommt. Du steckst deine Nase gern in fremde Angelegenheiten und wühlst womöglich in den Geheimnissen anderer, während du deine eigenen eifersüchtig hütest. Dein Zorn ist unberechenbar, und finstere Launen können dich ohne Vorwarnung überfallen. Manchmal bist du zu selbstsicher und überzeugt, alles allein zu schaffen. Im schlimmsten Fall kannst du arrogant sein und auf die herabsehen, die schwächer oder weniger entschlossen wirken als du, und das kann dich Freunde kosten.</translation>
    </message>
    <message>
        <source>You are outspoken and may say things better left unsaid. Your restless nature makes it hard for you to stay in one place for very long. Your temper can be explosive, though it cools down quickly. You sometimes boast about your adventures and achievements, and you can be tactless with the feelings of others. You also tend to exaggerate, so your stories grow with every telling.</source>
        <translation>Du nimmst kein Blatt vor den Mund und sagst womöglich Dinge, die besser ungesagt blieben. Deine Rastlosigkeit macht es dir schwer, lange an einem Ort zu bleiben. Dein Zorn kann explosiv sein, auch wenn er schnell wieder verraucht. Manchmal prahlst du mit deinen Abenteuern und Erfolgen, und mit den Gefühlen anderer kannst du taktlos umgehen. Außerdem neigst du zum Übertreiben, sodass deine Geschichten mit jedem Erzählen wachsen.</translation>
    </message>
    <message>
        <source>You can be rigid in your views, clinging stubbornly to rules and routines long after they have stopped serving any purpose. Your ambition may grow so strong that you sacrifice friendship, family and health to climb a little higher. You can be domineering, expecting others to follow your orders without question or complaint. Your moods can turn dark and heavy, and you may withdraw into a long, brooding silence. You are sometimes miserly, holding on to every penny, and your pessimism can make you expect the worst even when things are going well.</source>
        <translation>Du kannst starr in deinen Ansichten sein und hältst stur an Regeln und Gewohnheiten fest, lange nachdem sie ihren Zweck verloren haben. Dein Ehrgeiz kann so stark werden, dass du Freundschaft, Familie und Gesundheit opferst, um noch ein Stück höher zu klettern. Du kannst herrisch sein und erwarten, dass andere deinen Anweisungen ohne Widerrede und ohne Murren folgen. Deine Stimmung kann düster und schwer werden, und womöglich ziehst du dich in langes, grüblerisches Schweigen zurück. Manchmal bist du geizig und hältst jeden Cent fest, und dein Pessimismus lässt dich selbst dann das Schlimmste erwarten, wenn alles gut läuft.</translation>
    </message>
    <message>
        <source>Despite your wide circle of acquaintances, you have few true friends, and you often prefer to go your own way alone. Even the people who love you may find that you keep them at arm&apos;s length and seldom let them in. You can be unreliable, forgetting promises or changing plans at the last minute. Your temper, usually cool, can suddenly turn violent when your principles or your freedom are threatened. Your eccentric habits may puzzle or irritate the people around you. You can be rude without meaning to be, dismissing opinions you find tedious. Above all you are unpredictable, and even those closest to you can never be quite sure what you will do next.</source>
        <translation>Trotz deines großen Bekanntenkreises hast du nur wenige echte Freunde und gehst oft lieber allein deinen eigenen Weg. Selbst deine Liebsten merken womöglich, dass du sie auf Abstand hältst und nur selten an dich heranlässt. Du kannst unzuverlässig sein, vergisst Versprechen oder änderst Pläne in letzter Minute. Meist bist du kühl und gelassen, doch wenn deine Prinzipien oder deine Freiheit bedroht sind, kann dein Zorn plötzlich heftig ausbrechen. Deine exzentrischen Angewohnheiten können dein Umfeld verwirren oder ärgern. Du kannst unhöflich sein, ohne es zu wollen, und Meinungen abtun, die du langweilig findest. Vor allem aber bist du unberechenbar, und selbst wer dir am nächsten steht, weiß nie ganz sicher, was du als Nächstes tust.</translation>
    </message>
    <message>
        <source>You can sink into self-pity when life lets you down. You are often dreamy, lost in your own thoughts while practical matters pile up around you. Money and schedules are not your strong point, and you can be unreliable about deadlines and promises. You are gullible and easily taken in by a sad story or a smooth talker. You also enjoy a good gossip more than you ought, and secrets do not always stay safe with you.</source>
        <translation>Wenn das Leben dich enttäuscht, kannst du in Selbstmitleid zerfließen. Oft bist du verträumt und in Gedanken versunken, während sich um dich herum die praktischen Dinge stapeln. Geld und Termine sind nicht deine Stärke, und bei Fristen und Versprechen kannst du unzuverlässig sein. Du bist leichtgläubig und fällst schnell auf eine traurige Geschichte oder auf glatte Worte herein. Außerdem tratschst du lieber, als du solltest, und Geheimnisse sind bei dir nicht immer sicher.</translation>
    </message>
    <message>
        <source> is bright scarlet red, the colour of fire and blood. Red speaks of bold leadership and boundless energy, and it shows that you are happiest when you are out in front and setting the pace. It also warns of impulsiveness, and of a strength that can turn domineering when it is not kept in check.</source>
        <translation> ist leuchtend scharlachrot, die Farbe von Feuer und Blut. Rot steht für kühne Führung und grenzenlose Energie und zeigt, dass du am glücklichsten bist, wenn du vorangehst und das Tempo bestimmst. Es warnt aber auch vor Ungestüm und vor einer Stärke, die herrisch wird, wenn du sie nicht zügelst.</translation>
    </message>
    <message>
        <source> is yellow-green, like young leaves in early spring. This fresh colour speaks of growth and new beginnings, yet it is also calm and steady, mirroring the stability you bring to everything you touch. It tells of someone who lives in harmony with nature and with others.</source>
        <translation> ist gelbgrün wie junges Laub im Frühling. Die frische Farbe steht für Wachstum und Neubeginn, ist aber auch ruhig und beständig und spiegelt die Stabilität, die du in alles bringst, was du anfasst. Sie erzählt von einem Menschen, der im Einklang mit der Natur und mit anderen lebt.</translation>
    </message>
    <message>
        <source> is yellow, the bright colour of sunshine and lively conversation. It stands for interaction and easy exchange, for a youthful openness to new ideas and new faces, and for the warm, sociable spirit that makes you feel instantly at home in any crowd.</source>
        <translation> ist gelb, die helle Farbe von Sonnenschein und lebhaften Gesprächen. Sie steht für Austausch und leichtes Miteinander, für jugendliche Neugier auf neue Ideen und Gesichter und für die warme, gesellige Art, mit der du dich in jeder Runde sofort zu Hause fühlst.</translation>
    </message>
    <message>
        <source> is light emerald, a soft green that recalls still water and the calm, moonlit sea. It speaks of intuition and of a rich and private inner life, and also of a certain aloofness, for you often withdraw into your shell to think things over on your own. The colour invites quiet contemplation and has a gentle, dreamy effect on all who look at it for long.</source>
        <translation> ist hell smaragdgrün, ein sanftes Grün wie stilles Wasser und das ruhige Meer im Mondlicht. Es spricht von Intuition, einem reichen, verborgenen Innenleben und einer gewissen Distanz, denn oft ziehst du dich in dein Schneckenhaus zurück, um allein nachzudenken. Die Farbe lädt zur Besinnung ein und wirkt sanft und träumerisch auf alle, die sie lange ansehen.</translation>
    </message>
    <message>
        <source> is bright orange, set beside bands of red and yellow like the flames of a glowing fire or the rays of the summer sun. Orange is the colour of life itself, and together with its neighbours it speaks of power, of radiant health and of the zest with which you throw yourself into everything you do. People born under this sign seem to carry their own warm light wherever they go, and they love to share it.</source>
        <translation> ist leuchtend orange, gesäumt von roten und gelben Streifen wie die Flammen eines lodernden Feuers oder die Strahlen der Sommersonne. Orange ist die Farbe des Lebens selbst und spricht mit seinen Nachbarn von Kraft, strahlender Gesundheit und dem Schwung, mit dem du dich in alles stürzt. Wer in diesem Zeichen geboren ist, scheint überallhin sein eigenes warmes Licht mitzunehmen und teilt es gern.</translation>
    </message>
    <message>
        <source> is made of varying shades of grey, from palest silver to the deep slate of a stormy sky. Grey is the colour of careful analysis, of a mind that weighs up every fact before it reaches a considered decision. Its many shades also show your adaptability, for you can blend into any setting and adjust to its needs.</source>
        <translation> besteht aus vielen Grautönen, vom blassesten Silber bis zum Schiefergrau eines Gewitterhimmels. Grau ist die Farbe sorgfältiger Analyse, eines Verstandes, der jede Tatsache abwägt, bevor er entscheidet. Die vielen Töne stehen auch für deine Anpassungsfähigkeit: Du fügst dich in jede Umgebung ein.</translation>
    </message>
    <message>
        <source> has the colour of light lemon, pale and delicate like early morning sunlight. This soft shade speaks of a gentle uncertainty, of a mind that sways between choices as the scales of the sign sway in the breeze. Yet it is also deeply calming, with a healing quality that soothes tired nerves and restores balance. Its beauty is modest rather than showy, just like the quiet grace of people born under this sign.</source>
        <translation> ist hell zitronengelb, blass und zart wie das erste Morgenlicht. Der sanfte Ton spricht von leiser Unentschlossenheit, von einem Geist, der zwischen den Möglichkeiten schwankt wie die Schalen der Waage im Wind. Zugleich wirkt er tief beruhigend und heilsam, besänftigt müde Nerven und bringt das Gleichgewicht zurück. Seine Schönheit ist schlicht statt auffällig, wie die stille Anmut der Menschen dieses Zeichens.</translation>
    </message>
    <message>
        <source> is dark red, with a heart placed at its very centre. The deep colour speaks of power and of strong passions that burn steadily beneath a calm and controlled surface. The heart, hidden within the darkness, reflects your love of secrecy and the depths of feeling that you reveal only to those you trust completely.</source>
        <translation> ist dunkelrot, mit einem Herzen genau in der Mitte. Die tiefe Farbe spricht von Macht und starken Leidenschaften, die stetig unter einer ruhigen, beherrschten Oberfläche brennen. Das im Dunkel verborgene Herz spiegelt deine Liebe zum Geheimnis und die Tiefe deiner Gefühle, die du nur zeigst, wem du ganz vertraust.</translation>
    </message>
    <message>
        <source> is dark deep blue, edged with red. The blue recalls the starry night sky and the endless space that the archer longs to explore, while the red gives it warmth, fire and drive. Together these colours speak of harmony between body and mind, of a deep faith in life and in higher ideals, and of a natural authority that others respect. People born under this sign seem to follow a bright star that only they can see.</source>
        <translation> ist tiefes Dunkelblau mit rotem Rand. Das Blau erinnert an den Sternenhimmel und die endlosen Weiten, die der Bogenschütze erkunden will, das Rot gibt ihm Wärme, Feuer und Antrieb. Zusammen stehen die Farben für Einklang von Körper und Geist, tiefes Vertrauen ins Leben und in höhere Ideale und eine natürliche Autorität, die andere achten. Wer in diesem Zeichen geboren ist, scheint einem hellen Stern zu folgen, den nur er sieht.</translation>
    </message>
    <message>
        <source> is brown and black, the colours of the earth and of the long winter night. Brown speaks of realism and of a practical nature that keeps your feet firmly on the ground, and it reflects your deep respect for tradition and the lessons of history. Black stands for firm principles and for the self-discipline with which you hold to them. Together these sober colours also speak of restriction, for you sometimes set yourself limits that are stricter than they need to be.</source>
        <translation> ist braun und schwarz wie die Erde und die lange Winternacht. Braun steht für Realismus und einen praktischen Sinn, der dich mit beiden Beinen auf dem Boden hält, und spiegelt deine Achtung vor der Tradition und den Lehren der Geschichte. Schwarz steht für feste Grundsätze und die Selbstdisziplin, mit der du an ihnen festhältst. Zusammen sprechen diese nüchternen Farben auch von Beschränkung, denn manchmal setzt du dir strengere Grenzen als nötig.</translation>
    </message>
    <message>
        <source>This is the colour of the sea, a clear blue that stretches to the far horizon. Sea blue brings calm to the restless mind and has a good influence on all who live with it, lifting the spirits and inviting quiet happiness. Yet it also carries a faint hint of oblivion, as if one could dissolve into its depths and forget the world.</source>
        <translation>Dies ist die Farbe des Meeres, ein klares Blau bis zum fernen Horizont. Meerblau beruhigt den rastlosen Geist und tut allen gut, die mit ihm leben: Es hebt die Stimmung und lädt zu stillem Glück ein. Doch es birgt auch einen Hauch von Vergessen, als könnte man in seiner Tiefe versinken und die Welt hinter sich lassen.</translation>
    </message>
    <message>
        <source> is lilac and violet, and its wavy shape recalls the gentle motion of water. These soft colours carry a touch of sadness, like music heard in the distance. They also speak of mystery and of an enduring fascination with the supernatural forces that seem to move beneath the surface of things.</source>
        <translation> ist lila und violett, und ihre gewellte Form erinnert an sanft bewegtes Wasser. Die weichen Farben tragen einen Hauch von Wehmut in sich, wie Musik aus der Ferne. Sie sprechen auch vom Geheimnisvollen und vom Bann übernatürlicher Kräfte, die unter der Oberfläche der Dinge zu wirken scheinen.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>not a regular file of this user</source>
        <translation>keine reguläre Datei dieses Benutzers</translation>
    </message>
    <message>
        <source>no private folder in %1/.cache</source>
        <translation>kein privater Ordner in %1/.cache</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits</translation>
    </message>
    <message>
        <source>Qel Vexora is already running and could not open %1: %2</source>
        <translation>Qel Vexora läuft bereits und konnte %1 nicht öffnen: %2</translation>
    </message>
    <message>
        <source>it did not take the file.</source>
        <translation>Es hat die Datei nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>TellAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Deine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Deine Nachricht</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name deines Freundes</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail deines Freundes</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte gib eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte gib zwei verschiedene E-Mail-Adressen ein</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte gib deinen Namen ein</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Bitte gib deine E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte gib deine Nachricht ein</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte gib den Namen deines Freundes ein</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte gib die E-Mail-Adresse deines Freundes ein</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Möglicherweise gibt es eine neue Version dieses Programms.<byte value="xd"/>Möchtest du nach einem Update suchen?</translation>
    </message>
    <message>
        <source>: not a regular file</source>
        <translation>: keine reguläre Datei</translation>
    </message>
    <message>
        <source>: cannot be created</source>
        <translation>: lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>: cannot be taken, so nothing can be stored</source>
        <translation>: Sperre lässt sich nicht setzen, daher kann nichts gespeichert werden</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>The page could not be opened.
%1</source>
        <translation>Die Seite konnte nicht geöffnet werden.
%1</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Visit our discussion forum and join the conversation!</source>
        <translation>Besuche unser Diskussionsforum und rede mit!</translation>
    </message>
    <message>
        <source>Have a web site? Get this program co-branded with your site&apos;s name and link, free of charge, and offer it to your visitors as a gift. See Help for the details, or click here for more information.</source>
        <translation>Du hast eine Website? Hole dir dieses Programm kostenlos mit Namen und Link deiner Website und schenke es deinen Besuchern. Details in der Hilfe, oder klicke hier für mehr Infos.</translation>
    </message>
    <message>
        <source>Start a home business: get a fully branded copy of this program, with your own name on it, for your web site and offer it to your visitors. Click here for more details.</source>
        <translation>Starte ein Geschäft von zu Hause aus: Hole dir dieses Programm ganz unter deinem eigenen Namen für deine Website und biete es deinen Besuchern an. Klicke hier für mehr Details.</translation>
    </message>
    <message>
        <source>Visit our web site: %1</source>
        <translation>Zu unserer Website: %1</translation>
    </message>
    <message>
        <source>Programs like this one live only through the support of the people who use them. The best way to support us is to visit the Orvanti discussion forum regularly and to take part: ask, answer and share what you have found.</source>
        <translation>Programme wie dieses leben allein von der Unterstützung ihrer Nutzer. Am besten hilfst du uns, wenn du regelmäßig das Orvanti-Diskussionsforum besuchst und mitmachst: fragen, antworten, Entdeckungen teilen.</translation>
    </message>
    <message>
        <source>Please visit the Orvanti discussion forum regularly and take part in the talk there: ask a question, answer one or share an idea. Without your visits we cannot keep these programs going and free for everyone.</source>
        <translation>Bitte besuche regelmäßig das Orvanti-Diskussionsforum und rede mit: Stelle eine Frage, beantworte eine oder teile eine Idee. Ohne deine Besuche können wir diese Programme nicht weiterführen und für alle kostenlos halten.</translation>
    </message>
    <message>
        <source>The Orvanti forum is a free place to discuss every esoteric topic, from astrology to tarot. Visit it regularly and join in to help us develop this program further.</source>
        <translation>Im Orvanti-Forum sprichst du kostenlos über alle esoterischen Themen, von Astrologie bis Tarot. Schaue oft vorbei und mache mit, damit das Programm weiter wachsen kann.</translation>
    </message>
    <message>
        <source>We need your help! Visit the Orvanti discussion forum and take part in its talks, so that we can go on making more programs like this one, free of charge, for you and for your friends to enjoy.</source>
        <translation>Wir brauchen deine Hilfe! Besuche das Orvanti-Diskussionsforum und rede mit, damit wir weiter kostenlose Programme wie dieses machen können – für dich und deine Freunde.</translation>
    </message>
    <message>
        <source>If you have enjoyed Qel Vexora, you will love the other programs from Orvanti. We make easy-to-use software on astrology, psychic readings, tarot, numerology and the occult: fun to play with and full of things to learn about yourself and the people around you. Every one of them is made with the same care as this program, and each one is simple enough to use from the first minute. Read your cards, find your lucky numbers or look into your future. Take a look at the whole collection, try the ones that catch your eye, and share your favourites with your friends and family: they will thank you for it.</source>
        <translation>Wenn dir Qel Vexora gefallen hat, wirst du die anderen Programme von Orvanti lieben. Wir machen einfache Software zu Astrologie, Hellsehen, Tarot, Numerologie und Okkultem: unterhaltsam und voller Dinge, die du über dich und die Menschen um dich herum erfahren kannst. Jedes ist mit derselben Sorgfalt gemacht wie dieses Programm und von der ersten Minute an leicht zu bedienen. Lege dir die Karten, finde deine Glückszahlen oder schaue in deine Zukunft. Sieh dir die ganze Sammlung an, probiere aus, was dich anspricht, und teile deine Favoriten mit Freunden und Familie: Sie werden es dir danken.</translation>
    </message>
    <message>
        <source>Qel Vexora relates each sign of the zodiac to colour psychology in the form of a zodiac flag. Each colour of a flag stands for traits of a person&apos;s temperament, and the dominant colours of a sign&apos;s flag describe the inherent qualities of the people born under it: what drives them and how they meet the world. Orvanti holds all rights to this software.</source>
        <translation>Qel Vexora verbindet jedes Tierkreiszeichen mit der Farbpsychologie in Form einer Tierkreisflagge. Jede Farbe steht für Züge des Temperaments, und die Hauptfarben der Flagge eines Zeichens beschreiben die Wesensart der Menschen, die darin geboren sind: was sie antreibt und wie sie der Welt begegnen. Alle Rechte an dieser Software liegen bei Orvanti.</translation>
    </message>
    <message>
        <source>Here is a home business opportunity for you! Make money online, right from your home. Get this program fully branded for your own web site.</source>
        <translation>Dein Geschäft von zu Hause! Verdiene online Geld, bequem von daheim. Hole dir dieses Programm mit deinem Namen für deine Website.</translation>
    </message>
</context>
<context>
    <name>ZodFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Visit us at %1</source>
        <translation>Besuche uns auf %1</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Klicke hier für mehr Details</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Qel Vexora relates every sign of the zodiac to colour psychology in the form of a zodiac flag. Each colour stands for traits of your temperament. Enter your name and date of birth below.</source>
        <translation>Qel Vexora verbindet jedes Tierkreiszeichen mit der Farbpsychologie in Form einer Tierkreisflagge. Jede Farbe steht für Züge deines Temperaments. Gib unten deinen Namen und dein Geburtsdatum ein.</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Deine Angaben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Geboren</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>&amp;Find Vexora</source>
        <translation>Vexora &amp;finden</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Gespeicherte Deutung öffnen</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>spoken name of the name box</comment>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse darf keine Leerzeichen enthalten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Weitersagen</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Jetzt &amp;weitersagen</translation>
    </message>
    <message>
        <source>Download Orvanti</source>
        <translation>Mehr von Orvanti</translation>
    </message>
    <message>
        <source>Click Here To Visit Orvanti</source>
        <translation>Hier geht&apos;s zu Orvanti</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>Reading</source>
        <translation>Deutung</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
</context>
<context>
    <name>frmVexoraResult</name>
    <message>
        <source>Sun Sign Details</source>
        <translation>Dein Sternzeichen</translation>
    </message>
    <message>
        <source>Vexora Details</source>
        <translation>Vexora-Details</translation>
    </message>
    <message>
        <source>Reading pages</source>
        <translation>Seiten der Deutung</translation>
    </message>
    <message>
        <source>Positive traits</source>
        <translation>Stärken</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>Schwächen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Your sun sign is %1</source>
        <translation>Dein Sternzeichen ist %1</translation>
    </message>
    <message>
        <source>Your zodiac flag: %1</source>
        <translation>Deine Tierkreisflagge: %1</translation>
    </message>
</context>
</TS>
