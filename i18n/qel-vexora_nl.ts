<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BirthDateRules</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Vul je naam in</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Vul een geldige dag of maand in!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Vul een geldige dag of maand in!</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options] [FILE]
</source>
        <translation>Gebruik: %1 [opties] [BESTAND]
</translation>
    </message>
    <message>
        <source>%1: %2
%3Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
%3Typ &apos;%1 --help&apos; voor meer informatie.
</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>ontbrekende waarde na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>onverwachte waarde na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenten:</translation>
    </message>
    <message>
        <source>Find your sun sign and what the colours of its zodiac flag say about you.</source>
        <translation>Ontdek je sterrenbeeld en wat de kleuren van zijn dierenriemvlag over je zeggen.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulptekst tonen en stoppen.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en stoppen.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>BESTAND</translation>
    </message>
    <message>
        <source>A saved reading (.zod) to open.</source>
        <translation>Een opgeslagen duiding (.zod) om te openen.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[BESTAND]</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME and -display NAME, are passed on to Qt.
</source>
        <translation>
Opties van Qt zelf, zoals -platform NAAM en -display NAAM, worden aan Qt doorgegeven.
</translation>
    </message>
    <message>
        <source>only one file can be opened at a time.</source>
        <translation>er kan maar één bestand tegelijk worden geopend.</translation>
    </message>
    <message>
        <source>the file name is empty.</source>
        <translation>de bestandsnaam is leeg.</translation>
    </message>
    <message>
        <source>%1: a graphical display is needed (X11 or Wayland), and none could be reached</source>
        <translation>%1: er is een grafisch scherm nodig (X11 of Wayland), maar er was er geen bereikbaar</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
This file is set to read-only.
Try again with a different file name.</source>
        <translation>%1
Dit bestand is alleen-lezen.
Probeer het opnieuw met een andere bestandsnaam.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wil je het bestand vervangen?</translation>
    </message>
</context>
<context>
    <name>ImageList</name>
    <message>
        <source>The sign of %1</source>
        <translation>Het sterrenbeeld %1</translation>
    </message>
    <message>
        <source>The flag of %1</source>
        <translation>De vlag van het sterrenbeeld %1</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>it takes no requests.</source>
        <translation>het neemt geen verzoeken aan.</translation>
    </message>
    <message>
        <source>it cannot be reached (%1).</source>
        <translation>het is niet bereikbaar (%1).</translation>
    </message>
    <message>
        <source>it cannot be reached.</source>
        <translation>het is niet bereikbaar.</translation>
    </message>
    <message>
        <source>it did not answer in time.</source>
        <translation>het antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>it stopped answering.</source>
        <translation>het antwoordt niet meer.</translation>
    </message>
    <message>
        <source>it gave an answer that was not understood.</source>
        <translation>het gaf een onbegrijpelijk antwoord.</translation>
    </message>
    <message>
        <source>it ended the call without an answer.</source>
        <translation>het verbrak de verbinding zonder antwoord.</translation>
    </message>
    <message>
        <source>the path is too long to hand over.</source>
        <translation>het pad is te lang om door te geven.</translation>
    </message>
    <message>
        <source>it does not listen for files from other launches.</source>
        <translation>het neemt geen bestanden aan van andere starts van het programma.</translation>
    </message>
</context>
<context>
    <name>Launchers</name>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>Opent %1 in je webbrowser</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Online&amp;hulp</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Onze &amp;website</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Zoeken naar &amp;updates</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Over Qel Vexora</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doneren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Find Vexora</source>
        <translation>Vexora &amp;zoeken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
</context>
<context>
    <name>Printers</name>
    <message>
        <source>No printer is installed.</source>
        <translation>Er is geen printer geïnstalleerd.</translation>
    </message>
    <message>
        <source>No printer is set as the default printer.</source>
        <translation>Er is geen printer als standaardprinter ingesteld.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>De printer %1 is gestopt.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>it is about to end (its exit screen is open).</source>
        <translation>het wordt zo afgesloten (het afsluitscherm staat open).</translation>
    </message>
    <message>
        <source>Qel Vexora did not open %1: %2</source>
        <translation>Qel Vexora heeft %1 niet geopend: %2</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Sun Sign</source>
        <translation>Sterrenbeeld</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Heersende planeet</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Geluksgetal</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Gelukskleur</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Geluksdag</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Past bij</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>Geboortesteen</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Famous Persons Born Under Your Sign</source>
        <translation>Beroemdheden van jouw teken</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Troeven</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Valkuilen</translation>
    </message>
</context>
<context>
    <name>ReadingFiles</name>
    <message>
        <source>The reading could not be saved to %1.
%2</source>
        <translation>De duiding kon niet worden opgeslagen in %1.
%2</translation>
    </message>
    <message>
        <source>The reading could not be printed.
%1</source>
        <translation>De duiding kon niet worden afgedrukt.
%1</translation>
    </message>
    <message>
        <source>Qel Vexora reading</source>
        <translation>Qel Vexora-duiding</translation>
    </message>
    <message>
        <source>The PDF file could not be made in full.</source>
        <translation>Het PDF-bestand kon niet volledig worden gemaakt.</translation>
    </message>
    <message>
        <source>

Save it as a PDF file instead?</source>
        <translation>

In plaats daarvan als PDF-bestand opslaan?</translation>
    </message>
    <message>
        <source>Save the reading as a PDF file</source>
        <translation>Duiding opslaan als PDF-bestand</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)|*.pdf</source>
        <translation>PDF-bestand (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Bronbestand kiezen</translation>
    </message>
    <message>
        <source>Qel Zodiac Signs (*.zod)|*.zod</source>
        <translation>Qel-sterrenbeelden (*.zod)|*.zod</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.
%2</source>
        <translation>Het bestand %1 kan niet worden geopend.
%2</translation>
    </message>
    <message>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Je sterrenbeeldduiding opslaan …</translation>
    </message>
    <message>
        <source>Rich Text Format | *.zod</source>
        <translation>Rich Text Format | *.zod</translation>
    </message>
    <message>
        <source>These characters of the name cannot be kept in a saved reading and would come back as &quot;?&quot;: %1
Save anyway?</source>
        <translation>Deze tekens in de naam kunnen niet in een opgeslagen duiding worden bewaard en zouden als “?” terugkomen: %1
Toch opslaan?</translation>
    </message>
    <message>
        <source>The printer system refused the job.</source>
        <translation>Het afdruksysteem heeft de opdracht geweigerd.</translation>
    </message>
</context>
<context>
    <name>ReadingReport</name>
    <message>
        <source>Qel Vexora reading for %1</source>
        <translation>Qel Vexora-duiding voor %1</translation>
    </message>
    <message>
        <source>Born on %1 %2 %3</source>
        <translation>Geboren op %1 %2 %3</translation>
    </message>
    <message>
        <source>Born on 1 %1 %2</source>
        <translation>Geboren op 1 %1 %2</translation>
    </message>
</context>
<context>
    <name>SavedEntry</name>
    <message>
        <source>Please Check The File.</source>
        <translation>Controleer het bestand.</translation>
    </message>
</context>
<context>
    <name>SignCatalogue</name>
    <message>
        <source>Aries</source>
        <translation>Ram</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>vuur</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>kardinaal</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>diamant</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>Leeuw, Boogschutter</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>aarde</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>vast</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>smaragd</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>Steenbok, Maagd</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Tweelingen</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>lucht</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>beweeglijk</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurius</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>agaat</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>Waterman, Weegschaal</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Kreeft</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>water</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Maan</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>zilver</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>parel</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>Vissen, Schorpioen</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leeuw</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Zon</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>goud</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>zondag</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>robijn</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>Ram, Boogschutter</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Maagd</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>saffier</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>Steenbok, Stier</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Weegschaal</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>opaal</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>Waterman, Tweelingen</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Schorpioen</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Pluto en Mars</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>bordeaux en zwart</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>topaas</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>Kreeft, Vissen</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Boogschutter</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>paars</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>turkoois</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>Ram, Leeuw</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Steenbok</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturnus</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>bruin</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>granaat</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>Stier, Maagd</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Waterman</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Uranus en Saturnus</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>amethist</translation>
    </message>
    <message>
        <source>Gemini, Libra</source>
        <translation>Tweelingen, Weegschaal</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Vissen</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Neptunus en Jupiter</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>zeegroen</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>aquamarijn</translation>
    </message>
    <message>
        <source>Cancer, Scorpio</source>
        <translation>Kreeft, Schorpioen</translation>
    </message>
    <message>
        <source>FLAG OF ARIES</source>
        <translation>VLAG VAN RAM</translation>
    </message>
    <message>
        <source>FLAG OF TAURUS</source>
        <translation>VLAG VAN STIER</translation>
    </message>
    <message>
        <source>FLAG OF GEMINI</source>
        <translation>VLAG VAN TWEELINGEN</translation>
    </message>
    <message>
        <source>FLAG OF CANCER</source>
        <translation>VLAG VAN KREEFT</translation>
    </message>
    <message>
        <source>FLAG OF LEO</source>
        <translation>VLAG VAN LEEUW</translation>
    </message>
    <message>
        <source>FLAG OF VIRGO</source>
        <translation>VLAG VAN MAAGD</translation>
    </message>
    <message>
        <source>FLAG OF LIBRA</source>
        <translation>VLAG VAN WEEGSCHAAL</translation>
    </message>
    <message>
        <source>FLAG OF SCORPIO</source>
        <translation>VLAG VAN SCHORPIOEN</translation>
    </message>
    <message>
        <source>FLAG OF SAGITTARIUS</source>
        <translation>VLAG VAN BOOGSCHUTTER</translation>
    </message>
    <message>
        <source>FLAG OF CAPRICORN</source>
        <translation>VLAG VAN STEENBOK</translation>
    </message>
    <message>
        <source>FLAG OF PISCES</source>
        <translation>VLAG VAN VISSEN</translation>
    </message>
    <message>
        <source>The </source>
        <translation>De </translation>
    </message>
    <message>
        <source>The center of the </source>
        <translation>Het midden van de </translation>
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
        <translation>Koningin Victoria, Marilyn Monroe, Frank Lloyd Wright, William Butler Yeats, Natalie Portman.</translation>
    </message>
    <message>
        <source>Princess Diana, Frida Kahlo, Gustav Mahler, Lionel Messi, Helen Keller.</source>
        <translation>Prinses Diana, Frida Kahlo, Gustav Mahler, Lionel Messi, Helen Keller.</translation>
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
        <translation>Je bent een geboren pionier, het gelukkigst als je als eerste nieuw terrein betreedt, en nooit tevreden met de platgetreden paden van anderen. Je vertrouwt eerst op jezelf en lost een probleem liever met je eigen handen op dan dat je op hulp wacht. Je moed is echt en op een stille manier aanstekelijk: waar anderen gevaar zien, zie jij een uitdaging waar je recht op afgaat. Je geest is snel en scherp analytisch, dus je overziet een situatie in een oogwenk en handelt terwijl anderen hun opties nog afwegen. Je hebt energie te over, en mensen vragen zich vaak af waar je die vandaan haalt. Je houdt van een goede wedstrijd en speelt om te winnen, maar een waardige tegenstander wekt niet alleen je strijdlust, hij verdient ook je respect.</translation>
    </message>
    <message>
        <source>You have a patience that others can only envy, and you know that the best things in life grow slowly and are worth the wait. You are practical to the core, preferring solid results to grand promises, and your feet stay firmly on the ground when those around you are carried away. Once you give your loyalty, you give it for life, and the people you love feel safe and cherished in your steady, gentle warmth. You have a shrewd head for money and rarely spend a penny without knowing what it will bring you in return. Friends and colleagues know that you can always be depended upon, because you finish what you start. You work in a careful, methodical way, and your natural caution keeps you from many of the mistakes that trip up more hasty people.</source>
        <translation>Je hebt een geduld waar anderen alleen maar jaloers op kunnen zijn, en je weet dat de mooiste dingen in het leven langzaam groeien en het wachten waard zijn. Je bent door en door praktisch en hebt liever degelijke resultaten dan grote beloften, en je blijft met beide benen op de grond staan als de mensen om je heen zich laten meeslepen. Als je iemand je trouw schenkt, is dat voor het leven, en wie je liefhebt voelt zich veilig en gekoesterd in je rustige, zachte warmte. Je hebt een scherp oog voor geld en geeft zelden een cent uit zonder te weten wat die je oplevert. Vrienden en collega&apos;s weten dat ze altijd op je kunnen rekenen, want je maakt af waar je aan begint. Je werkt zorgvuldig en methodisch, en je natuurlijke voorzichtigheid behoedt je voor veel fouten waarover haastiger mensen struikelen.</translation>
    </message>
    <message>
        <source>You adapt to new people and new places with an ease that others find astonishing, and you are rarely thrown for long by a sudden change of plan. Your talents are wonderfully varied, and you can move from one task to another without losing your stride. Your mind works at lightning speed, picking up ideas, jokes and facts far faster than most people can put them into words. You welcome change rather than fearing it, because every fresh beginning brings something new to explore. You seem to know a little about almost everything, from science and history to the latest gossip, and you love to share what you know. You are lively, witty company, and a party or a long journey is never dull when you are there to keep the conversation sparkling.</source>
        <translation>Je past je aan nieuwe mensen en plaatsen aan met een gemak dat anderen verbaast, en een plotselinge planwijziging brengt je zelden lang van slag. Je talenten zijn bijzonder veelzijdig, en je schakelt van de ene taak naar de andere zonder uit je ritme te raken. Je geest werkt razendsnel en pikt ideeën, grappen en feiten veel sneller op dan de meeste mensen ze onder woorden kunnen brengen. Je verwelkomt verandering in plaats van haar te vrezen, want elk nieuw begin brengt iets nieuws om te ontdekken. Je lijkt van bijna alles wel iets af te weten, van wetenschap en geschiedenis tot de laatste roddels, en je deelt graag wat je weet. Je bent levendig, geestig gezelschap, en een feest of een lange reis is nooit saai als jij erbij bent om het gesprek te laten sprankelen.</translation>
    </message>
    <message>
        <source>You are deeply sensitive to the moods of the people around you, and you often sense that something is wrong long before a word has been spoken. Your voice is soft and gentle, and you rarely need to raise it to be heard, because people instinctively lean closer to listen. You offer sympathy freely, and friends in trouble find that your door, and your heart, are always open to them. Your imagination is rich and vivid, filling your inner world with memories, dreams and stories that can carry you far from everyday cares. You feel everything keenly, and your emotions give warmth and colour to all that you do. Above all, you are a natural carer who loves to nurture and protect, whether it is a child, a friend, a garden or a struggling colleague. Your home is your safe haven, and you make it a place where everyone who enters feels welcome and well looked after.</source>
        <translation>Je voelt de stemmingen van de mensen om je heen haarfijn aan, en vaak merk je al dat er iets mis is lang voordat er een woord is gezegd. Je stem is zacht en vriendelijk, en je hoeft hem zelden te verheffen om gehoord te worden, want mensen buigen zich vanzelf naar je toe om te luisteren. Je biedt ruimhartig medeleven, en vrienden in nood merken dat je deur, en je hart, altijd voor hen openstaan. Je verbeelding is rijk en levendig en vult je innerlijke wereld met herinneringen, dromen en verhalen die je ver van de dagelijkse zorgen kunnen voeren. Je voelt alles intens, en je emoties geven warmte en kleur aan alles wat je doet. Bovenal ben je een geboren verzorger die graag koestert en beschermt, of het nu om een kind, een vriend, een tuin of een collega in moeilijkheden gaat. Je huis is je veilige haven, en je maakt er een plek van waar iedereen die binnenkomt zich welkom en goed verzorgd voelt.</translation>
    </message>
    <message>
        <source>You are modest about your many gifts and would rather let your work speak for you than boast. You hold yourself to the highest standards, and nothing leaves your hands until it is as close to perfect as you can make it. Your home and your desk are clean and orderly, and you know exactly where everything is. You plan ahead with great care, so you are seldom caught unprepared. Your kindness is quiet but genuine, and you help others without fuss. Practical and sensible, you always find a way to get things done.</source>
        <translation>Je bent bescheiden over je vele talenten en laat liever je werk voor je spreken dan dat je opschept. Je legt de lat voor jezelf zo hoog mogelijk, en je geeft niets uit handen voordat het zo perfect is als je het maar kunt maken. Je huis en je bureau zijn schoon en opgeruimd, en je weet precies waar alles ligt. Je plant zorgvuldig vooruit, dus je wordt zelden ergens door overvallen. Je vriendelijkheid is stil maar oprecht, en je helpt anderen zonder ophef. Praktisch en verstandig als je bent, vind je altijd een manier om de klus te klaren.</translation>
    </message>
    <message>
        <source>You are a born diplomat, with a gift for seeing every side of an argument and finding the words that bring opposing parties together. Your charm is effortless and warm, and people feel at ease in your company from the first moment. You are a true romantic at heart, and love, beauty and partnership matter to you more than anything else. Your taste is refined and elegant, showing itself in the way you dress, the way you furnish your home and the grace with which you move through the world. You look on the bright side of life and believe that most problems can be solved with goodwill and enough patience. Your artistic eye is keen, and music, painting and fine design give you a joy you love to share with others.</source>
        <translation>Je bent een geboren diplomaat, met een talent om elke kant van een meningsverschil te zien en de woorden te vinden die tegenpartijen bij elkaar brengen. Je charme is moeiteloos en warm, en mensen voelen zich vanaf het eerste moment op hun gemak bij je. In je hart ben je een echte romanticus, en liefde, schoonheid en partnerschap betekenen meer voor je dan wat ook. Je smaak is verfijnd en elegant; dat blijkt uit hoe je je kleedt, hoe je je huis inricht en uit de gratie waarmee je door het leven gaat. Je bekijkt het leven van de zonnige kant en gelooft dat de meeste problemen met goede wil en genoeg geduld op te lossen zijn. Je hebt een scherp oog voor kunst, en muziek, schilderkunst en mooi design geven je een vreugde die je graag met anderen deelt.</translation>
    </message>
    <message>
        <source>You live with an intensity that others can feel the moment you walk into a room, and nothing you do is ever done by halves. Your will is strong and utterly unbending, and once you have set your heart on a goal you will pursue it through every obstacle. You carry a quiet power that needs no noise or fuss to make itself felt. Under your calm exterior lies a fighting spirit that you keep well hidden until the moment when it is truly needed. Your perception is remarkable: you read people like open books and see through pretence in an instant. You are driven by deep inner motivation rather than by praise, and you are resourceful enough to turn even the poorest circumstances to your advantage.</source>
        <translation>Je leeft met een intensiteit die anderen voelen zodra je een kamer binnenloopt, en je doet nooit iets half. Je wil is sterk en volstrekt onbuigzaam, en als je eenmaal je zinnen op een doel hebt gezet, ga je ervoor, wat er ook in de weg staat. Je straalt een stille kracht uit die geen lawaai of ophef nodig heeft om voelbaar te zijn. Onder je kalme buitenkant schuilt een strijdlust die je goed verborgen houdt tot het moment dat die echt nodig is. Je inzicht is opmerkelijk: je leest mensen als een open boek en prikt in een oogwenk door elke schijn heen. Je wordt gedreven door een diepe innerlijke motivatie in plaats van door lof, en je bent vindingrijk genoeg om zelfs de moeilijkste omstandigheden in je voordeel te keren.</translation>
    </message>
    <message>
        <source>You are happy-go-lucky by nature, greeting each new day with a smile and trusting that things will somehow work out for the best. Your spirit is adventurous, and you long to travel, to explore distant lands and to meet people whose lives are quite unlike your own. You have an enterprising streak, always ready to start a new venture or to try an idea that nobody else has yet dared to attempt. Your interests are many and varied, and you can turn your hand to sport, study, business or the arts with equal enthusiasm. You are willing to take risks that would make more careful people tremble, and more often than not your boldness is rewarded. Your optimism is boundless and wonderfully catching, lifting the spirits of everyone around you. Life with you is never boring, because you treat the whole world as a playground full of surprises just waiting to be discovered.</source>
        <translation>Je bent van nature zorgeloos, begroet elke nieuwe dag met een glimlach en vertrouwt erop dat alles op de een of andere manier goed komt. Je bent avontuurlijk van geest en verlangt ernaar te reizen, verre landen te verkennen en mensen te ontmoeten wier leven heel anders is dan het jouwe. Je hebt een ondernemende kant en staat altijd klaar om iets nieuws te beginnen of een idee uit te proberen dat nog niemand aandurfde. Je interesses zijn talrijk en gevarieerd, en je stort je met evenveel enthousiasme op sport, studie, zaken of kunst. Je neemt risico&apos;s waar voorzichtigere mensen van zouden beven, en meestal wordt je durf beloond. Je optimisme is grenzeloos en heerlijk aanstekelijk, en het fleurt iedereen om je heen op. Het leven met jou is nooit saai, want je ziet de hele wereld als een speeltuin vol verrassingen die erop wachten ontdekt te worden.</translation>
    </message>
    <message>
        <source>You respect tradition and value the wisdom of those who came before you, and you find comfort in customs that have stood the test of time. Your character is stable and steady, and in a crisis others turn to you because you remain calm when everyone else loses their head. You are one of the hardest workers anyone could hope to meet, and you never shy away from long hours or tough tasks. You are prudent with your time and your money, thinking carefully before you commit to anything. You are your own sternest critic, always looking for ways to improve, and this honest self-examination helps you grow stronger year by year. Your discipline is admirable, and it carries you steadily towards goals that others would have abandoned.</source>
        <translation>Je respecteert traditie, waardeert de wijsheid van wie je voorgingen en vindt troost in gebruiken die de tand des tijds hebben doorstaan. Je karakter is stabiel en evenwichtig, en in een crisis wenden anderen zich tot jou, omdat jij kalm blijft als iedereen zijn hoofd verliest. Je bent een van de hardste werkers die je maar kunt treffen, en je deinst nooit terug voor lange dagen of zware taken. Je gaat verstandig om met je tijd en je geld en denkt goed na voordat je je ergens aan verbindt. Je bent je eigen strengste criticus, altijd op zoek naar manieren om beter te worden, en dat eerlijke zelfonderzoek maakt je jaar na jaar sterker. Je discipline is bewonderenswaardig en brengt je gestaag naar doelen die anderen allang hadden opgegeven.</translation>
    </message>
    <message>
        <source>You have a magnetic personality that draws interesting people to you from every walk of life. You are a humanitarian at heart, and you care deeply about the well-being of people everywhere, not just of those close to you. You have a rare ability to see both sides of any question, which makes you a fair judge and a wise counsellor. Your thinking is unconventional and original, and you are never afraid to break with custom if you believe there is a better way. You are frank and honest, saying what you really think, and people value your directness even when the truth is hard to hear. Your generosity extends to the whole of society, and you gladly give your time, your money and your talents to good causes that aim to make the world a fairer place.</source>
        <translation>Je hebt een magnetische persoonlijkheid die interessante mensen uit alle lagen van de samenleving aantrekt. Je bent een echte mensenvriend, en het welzijn van mensen overal ter wereld ligt je na aan het hart, niet alleen dat van je naasten. Je hebt het zeldzame vermogen om beide kanten van elke kwestie te zien, en dat maakt je een eerlijke scheidsrechter en een wijze raadgever. Je denkt onconventioneel en origineel, en je bent nooit bang om met gewoonten te breken als je gelooft dat het beter kan. Je bent open en eerlijk en zegt wat je echt denkt, en mensen waarderen je directheid, ook als de waarheid hard aankomt. Je vrijgevigheid geldt de hele samenleving: je geeft graag je tijd, je geld en je talenten aan goede doelen die de wereld rechtvaardiger willen maken.</translation>
    </message>
    <message>
        <source>You adjust gracefully to whatever life sends, flowing around obstacles like water rather than fighting them. You are friendly and approachable, and strangers often find themselves telling you their life stories within minutes. Your sensitivity is a gift, allowing you to feel the joys and sorrows of others as if they were your own. You are popular wherever you go, loved for your gentle humour and kind heart. Home means a lot to you, and you are happiest in a cosy nest surrounded by the people you love. Your intuition is remarkable, and your hunches are very often right. You willingly put the needs of others before your own, and you give without expecting anything in return.</source>
        <translation>Je past je soepel aan alles aan wat het leven je brengt en stroomt als water om obstakels heen in plaats van ertegen te vechten. Je bent vriendelijk en toegankelijk, en vreemden betrappen zich er vaak op dat ze je binnen een paar minuten hun levensverhaal vertellen. Je gevoeligheid is een gave: je voelt de vreugde en het verdriet van anderen alsof ze van jezelf zijn. Je bent overal geliefd om je zachte humor en je goede hart. Je thuis betekent veel voor je, en je bent het gelukkigst in een knus nest, omringd door de mensen van wie je houdt. Je intuïtie is opmerkelijk, en je voorgevoelens kloppen heel vaak. Je stelt de behoeften van anderen graag boven die van jezelf, en je geeft zonder iets terug te verwachten.</translation>
    </message>
    <message>
        <source>You are a natural leader, and people turn to you without thinking when a decision has to be made or a team needs a captain. Your personality is warm and magnetic, drawing friends, admirers and followers to you wherever you go. You know what you want and are not afraid to say so, and your confident, assertive manner inspires trust in those who work beside you. You love the limelight and feel most alive when all eyes are on you, whether you are telling a story at dinner or standing on a stage. Your generosity is legendary: you give your time, your money and your praise with an open hand and a big heart. You are fiercely loyal to your friends and will defend them against anyone. Your ambitions are large, and you aim for the very top in everything you attempt. You face the future with sunny optimism, convinced that tomorrow will be even better than today. You are also a gifted organiser who can turn chaos into order and make every event a memorable success. You were truly born to shine.</source>
        <translation>Je bent een geboren leider, en mensen wenden zich vanzelf tot jou als er een beslissing moet vallen of een team een aanvoerder nodig heeft. Je persoonlijkheid is warm en magnetisch en trekt overal waar je komt vrienden, bewonderaars en volgelingen aan. Je weet wat je wilt en durft dat ook te zeggen, en je zelfverzekerde, daadkrachtige optreden wekt vertrouwen bij wie met je samenwerkt. Je houdt van de schijnwerpers en voelt je het meest levend als alle ogen op jou gericht zijn, of je nu aan tafel een verhaal vertelt of op een podium staat. Je vrijgevigheid is legendarisch: je geeft je tijd, je geld en je lof met open hand en een groot hart. Je bent je vrienden vurig trouw en verdedigt ze tegen iedereen. Je ambities zijn groot, en in alles wat je onderneemt mik je op de absolute top. Je kijkt met zonnig optimisme naar de toekomst, ervan overtuigd dat morgen nog beter wordt dan vandaag. Je bent bovendien een begenadigd organisator die van chaos orde maakt en van elk evenement een onvergetelijk succes. Je bent echt geboren om te stralen.</translation>
    </message>
    <message>
        <source>Your confidence can tip over into arrogance, and you may forget that other people have good ideas too. Your temper is short and can flare up violently, though the storm usually passes as quickly as it arose. You tend to be self-centred, seeing the world first of all through your own needs and wishes. You have little patience with the small faults and slow pace of others, and you may criticise them more harshly than they deserve. You often act on impulse, leaping before you look, and your recklessness can lead you into danger, debts or bitter quarrels that a moment of thought would have avoided.</source>
        <translation>Je zelfvertrouwen kan omslaan in arrogantie, en dan vergeet je misschien dat anderen ook goede ideeën hebben. Je hebt een kort lontje en kunt hevig uitvallen, al gaat de storm meestal net zo snel liggen als hij opstak. Je bent geneigd tot egocentrisme en ziet de wereld vooral door de bril van je eigen behoeften en wensen. Je hebt weinig geduld met de kleine fouten en het trage tempo van anderen, en soms bekritiseer je hen harder dan ze verdienen. Vaak handel je in een opwelling en denk je pas achteraf na, en je roekeloosheid kan je in gevaar, schulden of bittere ruzies brengen die je met een ogenblik bezinning had kunnen voorkomen.</translation>
    </message>
    <message>
        <source>You can be very stubborn, and once your mind is made up no argument will move you. You tend to be possessive of both people and things. At times you are lazy, happy to let others do the work while you enjoy your comforts. You may value possessions too highly. You are often introverted, keeping your feelings locked away, and you can be jealous. You are slow to accept change, even when it would help you.</source>
        <translation>Je kunt erg koppig zijn, en als je eenmaal besloten hebt, brengt geen argument je er nog van af. Je bent vaak bezitterig, zowel in relaties als met spullen. Soms ben je lui en laat je het werk graag aan anderen over terwijl jij van je gemak geniet. Misschien hecht je te veel waarde aan bezit. Je bent vaak introvert, houdt je gevoelens achter slot en grendel, en je kunt jaloers zijn. Je past je traag aan veranderingen aan, zelfs als die je zouden helpen.</translation>
    </message>
    <message>
        <source>You can be inconsistent, saying one thing today and quite another tomorrow, which leaves others unsure where they stand. Your restless spirit makes it hard for you to settle down, and you may drift from job to job. You are prone to nervous tension, and your mind sometimes races so fast that you cannot sleep. In love and friendship you can be fickle, losing interest once the first excitement fades. You are easily distracted, and many of your brightest projects are left unfinished when something new catches your eye.</source>
        <translation>Je kunt inconsequent zijn: vandaag zeg je het een en morgen iets heel anders, zodat anderen niet weten waar ze aan toe zijn. Door je rusteloze geest vind je moeilijk je draai, en misschien zwerf je van baan naar baan. Je hebt snel last van nerveuze spanning, en soms malen je gedachten zo hard dat je niet kunt slapen. In liefde en vriendschap kun je wispelturig zijn en verlies je je belangstelling zodra het nieuwe eraf is. Je bent snel afgeleid, en veel van je beste projecten blijven onaf liggen zodra iets nieuws je aandacht trekt.</translation>
    </message>
    <message>
        <source>Your moods can change as often as the tides, and the people around you may never know whether to expect sunshine or storms. You find it hard to make up your mind, and you may dither over decisions until the chance has slipped away. You can be shrewd and even selfish, quietly looking after your own interests while appearing to care only for the needs of others. You are easily hurt, taking small remarks to heart and brooding over them for days on end. When you feel insecure or neglected, you may use guilt or tears to manipulate those you love into doing what you want.</source>
        <translation>Je stemmingen kunnen net zo vaak wisselen als de getijden, en de mensen om je heen weten nooit of ze zonneschijn of storm kunnen verwachten. Je vindt het moeilijk om knopen door te hakken, en misschien blijf je twijfelen tot de kans voorbij is. Je kunt berekenend en zelfs egoïstisch zijn, en stilletjes je eigen belangen behartigen terwijl je alleen voor anderen lijkt te zorgen. Je bent snel gekwetst, trekt je kleine opmerkingen erg aan en piekert er dagenlang over. Als je je onzeker of verwaarloosd voelt, gebruik je soms schuldgevoel of tranen om je dierbaren te manipuleren tot ze doen wat jij wilt.</translation>
    </message>
    <message>
        <source>When you are crossed, your temper can explode with a violence that shocks those who know only your sunny side. You can be arrogant, assuming that your way is the only right way and that others should simply follow. Your urge to lead can turn into a need to dominate, and you may take control of situations that are really none of your business. You are sometimes conceited, hungry for praise and deeply hurt when it does not come. Your opinions can harden into dogma, and you may refuse to listen to any point of view but your own. At your worst you are overbearing, filling every room with your presence and leaving little space for anyone else.</source>
        <translation>Als iemand je dwarszit, kan je woede uitbarsten met een heftigheid die iedereen schokt die alleen je zonnige kant kent. Je kunt arrogant zijn en ervan uitgaan dat jouw manier de enige juiste is en dat anderen gewoon moeten volgen. Je drang om te leiden kan omslaan in een behoefte om te overheersen, en misschien neem je de leiding in situaties die je eigenlijk niets aangaan. Soms ben je verwaand, hunkerend naar lof en diep gekwetst als die uitblijft. Je meningen kunnen verharden tot dogma&apos;s, en misschien weiger je naar een ander standpunt dan het jouwe te luisteren. Op je slechtste momenten ben je dominant: je vult elke ruimte met je aanwezigheid en laat weinig plaats over voor een ander.</translation>
    </message>
    <message>
        <source>You can be fussy about details that nobody else would notice, and you may worry endlessly about small things that do not really matter. You tend to be overly critical of others and of yourself, pointing out every little flaw. When things are not done exactly your way, you can become irritable and sharp with the people around you.</source>
        <translation>Je kunt pietluttig zijn over details die niemand anders zouden opvallen, en misschien maak je je eindeloos zorgen over kleinigheden die er niet echt toe doen. Je bent vaak te kritisch op anderen en op jezelf en wijst elk klein foutje aan. Als dingen niet precies op jouw manier gaan, kun je prikkelbaar en scherp worden tegen de mensen om je heen.</translation>
    </message>
    <message>
        <source>You can be painfully indecisive, weighing each choice so long that the moment to act slips away. You are sometimes gullible, trusting people who do not deserve it. Your love of romance can make you flirtatious, which may cause jealousy in your partner. You can be self-indulgent with food, comfort and luxury, and you tend to depend on others to make you feel whole.</source>
        <translation>Je kunt pijnlijk besluiteloos zijn en elke keuze zo lang afwegen dat het moment om te handelen voorbijgaat. Soms ben je goedgelovig en vertrouw je mensen die dat niet verdienen. Je liefde voor romantiek kan je flirterig maken, wat jaloezie bij je partner kan wekken. Met eten, comfort en luxe kun je je flink laten gaan, en je leunt vaak op anderen om je compleet te voelen.</translation>
    </message>
    <message>
        <source>You can be blunt to the point of cruelty, saying exactly what you think without a thought for how it will be received. You have a prying nature, and you may dig into the secrets of others while jealously guarding your own. Your temper is unpredictable, and dark moods can descend without warning. You are sometimes over-confident, sure that you can handle anything alone. At your worst you can be arrogant, looking down upon those who seem weaker or less determined than you, and this can cost you friends.</source>
        <translation>Je kunt bot zijn tot op het wrede af en precies zeggen wat je denkt, zonder erbij stil te staan hoe het overkomt. Je steekt je neus graag in andermans zaken en graaft soms in hun geheimen, terwijl je de jouwe angstvallig bewaakt. Je humeur is onvoorspelbaar, en sombere buien kunnen zonder waarschuwing opkomen. Soms ben je overmoedig, ervan overtuigd dat je alles alleen aankunt. Op je slechtste momenten kun je arrogant zijn en neerkijken op wie zwakker of minder vastberaden lijkt dan jij, en dat kan je vrienden kosten.</translation>
    </message>
    <message>
        <source>You are outspoken and may say things better left unsaid. Your restless nature makes it hard for you to stay in one place for very long. Your temper can be explosive, though it cools down quickly. You sometimes boast about your adventures and achievements, and you can be tactless with the feelings of others. You also tend to exaggerate, so your stories grow with every telling.</source>
        <translation>Je neemt geen blad voor de mond en zegt soms dingen die beter ongezegd hadden kunnen blijven. Door je rusteloze aard kun je moeilijk lang op één plek blijven. Je kunt driftig uitbarsten, al koel je ook snel weer af. Soms schep je op over je avonturen en prestaties, en je kunt tactloos omgaan met de gevoelens van anderen. Je bent ook geneigd te overdrijven, zodat je verhalen elke keer dat je ze vertelt weer wat groter worden.</translation>
    </message>
    <message>
        <source>You can be rigid in your views, clinging stubbornly to rules and routines long after they have stopped serving any purpose. Your ambition may grow so strong that you sacrifice friendship, family and health to climb a little higher. You can be domineering, expecting others to follow your orders without question or complaint. Your moods can turn dark and heavy, and you may withdraw into a long, brooding silence. You are sometimes miserly, holding on to every penny, and your pessimism can make you expect the worst even when things are going well.</source>
        <translation>Je kunt star zijn in je opvattingen en koppig vasthouden aan regels en gewoonten, lang nadat ze geen enkel doel meer dienen. Je ambitie kan zo sterk worden dat je vriendschap, gezin en gezondheid opoffert om nog een stapje hoger te klimmen. Je kunt bazig zijn en verwachten dat anderen je bevelen opvolgen zonder tegenspraak of gemopper. Je stemming kan somber en zwaar worden, en dan hul je je misschien lang en piekerend in stilzwijgen. Soms ben je gierig en houd je elke cent vast, en door je pessimisme verwacht je het ergste, zelfs als het goed gaat.</translation>
    </message>
    <message>
        <source>Despite your wide circle of acquaintances, you have few true friends, and you often prefer to go your own way alone. Even the people who love you may find that you keep them at arm&apos;s length and seldom let them in. You can be unreliable, forgetting promises or changing plans at the last minute. Your temper, usually cool, can suddenly turn violent when your principles or your freedom are threatened. Your eccentric habits may puzzle or irritate the people around you. You can be rude without meaning to be, dismissing opinions you find tedious. Above all you are unpredictable, and even those closest to you can never be quite sure what you will do next.</source>
        <translation>Ondanks je grote kennissenkring heb je weinig echte vrienden, en vaak ga je liever alleen je eigen weg. Zelfs je dierbaren merken misschien dat je hen op afstand houdt en zelden toelaat. Je kunt onbetrouwbaar zijn: je vergeet beloften of gooit op het laatste moment je plannen om. Meestal ben je koel, maar als je principes of je vrijheid worden bedreigd, kun je plotseling heftig uitvallen. Je excentrieke gewoonten kunnen de mensen om je heen verbazen of irriteren. Je kunt onbeleefd zijn zonder het te willen, en meningen die je saai vindt wuif je weg. Bovenal ben je onvoorspelbaar, en zelfs je naasten weten nooit helemaal zeker wat je nu weer gaat doen.</translation>
    </message>
    <message>
        <source>You can sink into self-pity when life lets you down. You are often dreamy, lost in your own thoughts while practical matters pile up around you. Money and schedules are not your strong point, and you can be unreliable about deadlines and promises. You are gullible and easily taken in by a sad story or a smooth talker. You also enjoy a good gossip more than you ought, and secrets do not always stay safe with you.</source>
        <translation>Je kunt zwelgen in zelfmedelijden als het leven je teleurstelt. Je bent vaak dromerig, verzonken in gedachten terwijl praktische zaken zich om je heen opstapelen. Geld en planning zijn niet je sterkste kant, en met deadlines en beloften ben je niet altijd betrouwbaar. Je bent goedgelovig en laat je makkelijk inpakken door een zielig verhaal of een gladde prater. Je houdt ook meer van een sappige roddel dan goed voor je is, en geheimen zijn bij jou niet altijd veilig.</translation>
    </message>
    <message>
        <source> is bright scarlet red, the colour of fire and blood. Red speaks of bold leadership and boundless energy, and it shows that you are happiest when you are out in front and setting the pace. It also warns of impulsiveness, and of a strength that can turn domineering when it is not kept in check.</source>
        <translation> is helder scharlakenrood, de kleur van vuur en bloed. Rood staat voor moedig leiderschap en grenzeloze energie, en laat zien dat je het gelukkigst bent als je vooroploopt en het tempo bepaalt. Het waarschuwt ook voor impulsiviteit en voor een kracht die bazig wordt als je haar niet intoomt.</translation>
    </message>
    <message>
        <source> is yellow-green, like young leaves in early spring. This fresh colour speaks of growth and new beginnings, yet it is also calm and steady, mirroring the stability you bring to everything you touch. It tells of someone who lives in harmony with nature and with others.</source>
        <translation> is geelgroen, als jong blad in het vroege voorjaar. Deze frisse kleur staat voor groei en vernieuwing, maar is ook kalm en evenwichtig en weerspiegelt de stabiliteit die je brengt in alles wat je aanraakt. Ze vertelt over iemand die in harmonie leeft met de natuur en met anderen.</translation>
    </message>
    <message>
        <source> is yellow, the bright colour of sunshine and lively conversation. It stands for interaction and easy exchange, for a youthful openness to new ideas and new faces, and for the warm, sociable spirit that makes you feel instantly at home in any crowd.</source>
        <translation> is geel, de heldere kleur van zonneschijn en levendige gesprekken. Ze staat voor contact en vlotte uitwisseling, voor een jeugdige openheid voor nieuwe ideeën en gezichten, en voor de warme, gezellige aard waardoor je je in elk gezelschap meteen thuis voelt.</translation>
    </message>
    <message>
        <source> is light emerald, a soft green that recalls still water and the calm, moonlit sea. It speaks of intuition and of a rich and private inner life, and also of a certain aloofness, for you often withdraw into your shell to think things over on your own. The colour invites quiet contemplation and has a gentle, dreamy effect on all who look at it for long.</source>
        <translation> is licht smaragdgroen, een zacht groen dat doet denken aan stil water en de kalme zee bij maanlicht. Het spreekt van intuïtie en een rijk, verborgen innerlijk leven, en ook van een zekere afstandelijkheid, want vaak trek je je in je schulp terug om na te denken. De kleur nodigt uit tot stille bezinning en werkt zacht en dromerig op wie er lang naar kijkt.</translation>
    </message>
    <message>
        <source> is bright orange, set beside bands of red and yellow like the flames of a glowing fire or the rays of the summer sun. Orange is the colour of life itself, and together with its neighbours it speaks of power, of radiant health and of the zest with which you throw yourself into everything you do. People born under this sign seem to carry their own warm light wherever they go, and they love to share it.</source>
        <translation> is helder oranje, omzoomd door banen rood en geel als de vlammen van een gloeiend vuur of de stralen van de zomerzon. Oranje is de kleur van het leven zelf en spreekt samen met de kleuren ernaast van kracht, stralende gezondheid en de gretigheid waarmee je je in alles stort. Wie onder dit teken geboren is, lijkt overal een eigen warm licht mee te dragen en deelt het graag.</translation>
    </message>
    <message>
        <source> is made of varying shades of grey, from palest silver to the deep slate of a stormy sky. Grey is the colour of careful analysis, of a mind that weighs up every fact before it reaches a considered decision. Its many shades also show your adaptability, for you can blend into any setting and adjust to its needs.</source>
        <translation> bestaat uit allerlei tinten grijs, van het bleekste zilver tot het leigrijs van een stormlucht. Grijs is de kleur van zorgvuldige analyse, van een geest die elk feit afweegt voor hij een besluit neemt. De vele tinten tonen ook je aanpassingsvermogen: je gaat op in elke omgeving en past je aan.</translation>
    </message>
    <message>
        <source> has the colour of light lemon, pale and delicate like early morning sunlight. This soft shade speaks of a gentle uncertainty, of a mind that sways between choices as the scales of the sign sway in the breeze. Yet it is also deeply calming, with a healing quality that soothes tired nerves and restores balance. Its beauty is modest rather than showy, just like the quiet grace of people born under this sign.</source>
        <translation> is licht citroengeel, bleek en teer als het eerste ochtendlicht. Deze zachte tint spreekt van lichte besluiteloosheid, van een geest die tussen keuzes schommelt zoals de schalen van het teken in de wind. Toch werkt ze ook diep kalmerend en helend: ze sust vermoeide zenuwen en herstelt het evenwicht. Haar schoonheid is bescheiden, niet opzichtig, net als de stille gratie van wie onder dit teken geboren is.</translation>
    </message>
    <message>
        <source> is dark red, with a heart placed at its very centre. The deep colour speaks of power and of strong passions that burn steadily beneath a calm and controlled surface. The heart, hidden within the darkness, reflects your love of secrecy and the depths of feeling that you reveal only to those you trust completely.</source>
        <translation> is donkerrood, met een hart precies in het midden. De diepe kleur spreekt van macht en sterke hartstochten die gestaag branden onder een kalme, beheerste oppervlakte. Het hart, verborgen in het donker, weerspiegelt je liefde voor geheimen en de diepe gevoelens die je alleen toont aan wie je volledig vertrouwt.</translation>
    </message>
    <message>
        <source> is dark deep blue, edged with red. The blue recalls the starry night sky and the endless space that the archer longs to explore, while the red gives it warmth, fire and drive. Together these colours speak of harmony between body and mind, of a deep faith in life and in higher ideals, and of a natural authority that others respect. People born under this sign seem to follow a bright star that only they can see.</source>
        <translation> is diep donkerblauw met een rode rand. Het blauw doet denken aan de sterrenhemel en de eindeloze ruimte die de boogschutter wil verkennen; het rood geeft warmte, vuur en daadkracht. Samen spreken ze van harmonie tussen lichaam en geest, een diep vertrouwen in het leven en in hogere idealen, en een natuurlijk gezag dat anderen respecteren. Boogschutters lijken een heldere ster te volgen die alleen zij zien.</translation>
    </message>
    <message>
        <source> is brown and black, the colours of the earth and of the long winter night. Brown speaks of realism and of a practical nature that keeps your feet firmly on the ground, and it reflects your deep respect for tradition and the lessons of history. Black stands for firm principles and for the self-discipline with which you hold to them. Together these sober colours also speak of restriction, for you sometimes set yourself limits that are stricter than they need to be.</source>
        <translation> is bruin en zwart, de kleuren van de aarde en de lange winternacht. Bruin staat voor realisme en een praktische aard die je met beide benen op de grond houdt, en weerspiegelt je respect voor traditie en de lessen van de geschiedenis. Zwart staat voor vaste principes en de zelfdiscipline waarmee je eraan vasthoudt. Samen spreken deze sobere kleuren ook van beperking, want soms leg je jezelf strengere grenzen op dan nodig.</translation>
    </message>
    <message>
        <source>This is the colour of the sea, a clear blue that stretches to the far horizon. Sea blue brings calm to the restless mind and has a good influence on all who live with it, lifting the spirits and inviting quiet happiness. Yet it also carries a faint hint of oblivion, as if one could dissolve into its depths and forget the world.</source>
        <translation>Dit is de kleur van de zee, een helder blauw tot aan de verre horizon. Zeeblauw brengt rust in een rusteloze geest en doet iedereen goed die ermee leeft: het beurt op en nodigt uit tot stil geluk. Toch draagt het ook een zweem van vergetelheid in zich, alsof je in de diepte zou kunnen oplossen en de wereld vergeten.</translation>
    </message>
    <message>
        <source> is lilac and violet, and its wavy shape recalls the gentle motion of water. These soft colours carry a touch of sadness, like music heard in the distance. They also speak of mystery and of an enduring fascination with the supernatural forces that seem to move beneath the surface of things.</source>
        <translation> is lila en violet, en de golvende vorm doet denken aan zacht deinend water. De zachte kleuren hebben iets weemoedigs, als muziek in de verte. Ze spreken ook van mysterie en van een blijvende fascinatie voor bovennatuurlijke krachten die onder de oppervlakte van de dingen lijken te werken.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>not a regular file of this user</source>
        <translation>geen gewoon bestand van deze gebruiker</translation>
    </message>
    <message>
        <source>no private folder in %1/.cache</source>
        <translation>geen privémap in %1/.cache</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>Het programma draait al</translation>
    </message>
    <message>
        <source>Qel Vexora is already running and could not open %1: %2</source>
        <translation>Qel Vexora draait al en kon %1 niet openen: %2</translation>
    </message>
    <message>
        <source>it did not take the file.</source>
        <translation>het nam het bestand niet aan.</translation>
    </message>
</context>
<context>
    <name>TellAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Je e-mailadres</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Je bericht</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Naam van je vriend</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-mail van je vriend</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Vul een geldig e-mailadres in</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Vul twee verschillende e-mailadressen in</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Vul je naam in</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Vul je e-mailadres in</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Vul je bericht in</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Vul de naam van je vriend in</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Vul het e-mailadres van je vriend in</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Er is misschien een update voor dit programma beschikbaar.<byte value="xd"/>Wil je nu naar updates zoeken?</translation>
    </message>
    <message>
        <source>: not a regular file</source>
        <translation>: geen gewoon bestand</translation>
    </message>
    <message>
        <source>: cannot be created</source>
        <translation>: kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>: cannot be taken, so nothing can be stored</source>
        <translation>: vergrendelen lukt niet, dus er kan niets worden opgeslagen</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>The page could not be opened.
%1</source>
        <translation>De pagina kon niet worden geopend.
%1</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Visit our discussion forum and join the conversation!</source>
        <translation>Bezoek ons discussieforum en praat mee!</translation>
    </message>
    <message>
        <source>Have a web site? Get this program co-branded with your site&apos;s name and link, free of charge, and offer it to your visitors as a gift. See Help for the details, or click here for more information.</source>
        <translation>Heb je een website? Vraag dit programma gratis aan met de naam en link van je site en geef het je bezoekers cadeau. Zie Help voor details, of klik hier voor meer informatie.</translation>
    </message>
    <message>
        <source>Start a home business: get a fully branded copy of this program, with your own name on it, for your web site and offer it to your visitors. Click here for more details.</source>
        <translation>Start je eigen bedrijf vanuit huis: zet dit programma helemaal onder je eigen naam op je website en bied het je bezoekers aan. Klik hier voor meer details.</translation>
    </message>
    <message>
        <source>Visit our web site: %1</source>
        <translation>Naar onze website: %1</translation>
    </message>
    <message>
        <source>Programs like this one live only through the support of the people who use them. The best way to support us is to visit the Orvanti discussion forum regularly and to take part: ask, answer and share what you have found.</source>
        <translation>Programma&apos;s zoals dit bestaan bij de gratie van hun gebruikers. Je steunt ons het best door geregeld het Orvanti-discussieforum te bezoeken en mee te doen: stel vragen, geef antwoorden, deel je vondsten.</translation>
    </message>
    <message>
        <source>Please visit the Orvanti discussion forum regularly and take part in the talk there: ask a question, answer one or share an idea. Without your visits we cannot keep these programs going and free for everyone.</source>
        <translation>Bezoek geregeld het Orvanti-discussieforum en praat mee: stel een vraag, beantwoord er een of deel een idee. Zonder jouw bezoeken kunnen we deze programma&apos;s niet in stand houden en gratis voor iedereen aanbieden.</translation>
    </message>
    <message>
        <source>The Orvanti forum is a free place to discuss every esoteric topic, from astrology to tarot. Visit it regularly and join in to help us develop this program further.</source>
        <translation>Op het Orvanti-forum bespreek je gratis alles over esoterie, van astrologie tot tarot. Kom vaak langs en doe mee: zo help je ons dit programma verder te ontwikkelen.</translation>
    </message>
    <message>
        <source>We need your help! Visit the Orvanti discussion forum and take part in its talks, so that we can go on making more programs like this one, free of charge, for you and for your friends to enjoy.</source>
        <translation>We hebben je hulp nodig! Bezoek het Orvanti-discussieforum en praat mee, zodat we gratis programma&apos;s zoals dit kunnen blijven maken, voor jou en je vrienden.</translation>
    </message>
    <message>
        <source>If you have enjoyed Qel Vexora, you will love the other programs from Orvanti. We make easy-to-use software on astrology, psychic readings, tarot, numerology and the occult: fun to play with and full of things to learn about yourself and the people around you. Every one of them is made with the same care as this program, and each one is simple enough to use from the first minute. Read your cards, find your lucky numbers or look into your future. Take a look at the whole collection, try the ones that catch your eye, and share your favourites with your friends and family: they will thank you for it.</source>
        <translation>Vond je Qel Vexora leuk? Dan ben je vast ook dol op de andere programma&apos;s van Orvanti. We maken gebruiksvriendelijke software over astrologie, helderziendheid, tarot, numerologie en het occulte: leuk om mee te spelen en vol dingen die je over jezelf en de mensen om je heen te weten komt. Elk programma is met dezelfde zorg gemaakt als dit en is vanaf de eerste minuut eenvoudig te gebruiken. Leg de kaarten, vind je geluksgetallen of kijk in je toekomst. Bekijk de hele collectie, probeer wat je aanspreekt en deel je favorieten met vrienden en familie: ze zullen je dankbaar zijn.</translation>
    </message>
    <message>
        <source>Qel Vexora relates each sign of the zodiac to colour psychology in the form of a zodiac flag. Each colour of a flag stands for traits of a person&apos;s temperament, and the dominant colours of a sign&apos;s flag describe the inherent qualities of the people born under it: what drives them and how they meet the world. Orvanti holds all rights to this software.</source>
        <translation>Qel Vexora verbindt elk sterrenbeeld met kleurenpsychologie in de vorm van een dierenriemvlag. Elke kleur staat voor eigenschappen van iemands temperament, en de hoofdkleuren van de vlag van een teken beschrijven de aard van de mensen die eronder geboren zijn: wat hen drijft en hoe ze in het leven staan. Deze software is eigendom van Orvanti.</translation>
    </message>
    <message>
        <source>Here is a home business opportunity for you! Make money online, right from your home. Get this program fully branded for your own web site.</source>
        <translation>Je eigen bedrijf aan huis! Verdien online geld zonder de deur uit te gaan. Zet dit programma onder je eigen naam op je website.</translation>
    </message>
</context>
<context>
    <name>ZodFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Visit us at %1</source>
        <translation>Bezoek ons op %1</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Klik hier voor meer details</translation>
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
        <translation>Qel Vexora verbindt elk sterrenbeeld met kleurenpsychologie in de vorm van een dierenriemvlag. Elke kleur staat voor eigenschappen van je temperament. Vul hieronder je naam en geboortedatum in.</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Je gegevens</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Geboren</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Geboortemaand</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Geboortedag</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Geboortejaar</translation>
    </message>
    <message>
        <source>&amp;Find Vexora</source>
        <translation>Vexora &amp;zoeken</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Opgeslagen duiding openen</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>spoken name of the name box</comment>
        <translation>Naam</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Een e-mailadres mag geen spaties bevatten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Tip een vriend</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Tip nu een vriend</translation>
    </message>
    <message>
        <source>Download Orvanti</source>
        <translation>Meer van Orvanti</translation>
    </message>
    <message>
        <source>Click Here To Visit Orvanti</source>
        <translation>Klik hier voor Orvanti</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>Reading</source>
        <translation>Duiding</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
    </message>
</context>
<context>
    <name>frmVexoraResult</name>
    <message>
        <source>Sun Sign Details</source>
        <translation>Je sterrenbeeld</translation>
    </message>
    <message>
        <source>Vexora Details</source>
        <translation>Vexora-details</translation>
    </message>
    <message>
        <source>Reading pages</source>
        <translation>Pagina&apos;s van de duiding</translation>
    </message>
    <message>
        <source>Positive traits</source>
        <translation>Troeven</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>Valkuilen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>Your sun sign is %1</source>
        <translation>Je sterrenbeeld is %1</translation>
    </message>
    <message>
        <source>Your zodiac flag: %1</source>
        <translation>Je dierenriemvlag: %1</translation>
    </message>
</context>
</TS>
