<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BirthDateRules</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Saisis ton nom</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Saisis un jour ou un mois valide&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Saisis un jour ou un mois valide !</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options] [FILE]
</source>
        <translation>Utilisation&#xa0;: %1 [options] [FICHIER]
</translation>
    </message>
    <message>
        <source>%1: %2
%3Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1&#xa0;: %2
%3Essaie «&#xa0;%1 --help&#xa0;» pour en savoir plus.
</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>valeur inattendue après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments&#xa0;:</translation>
    </message>
    <message>
        <source>Find your sun sign and what the colours of its zodiac flag say about you.</source>
        <translation>Trouve ton signe solaire et découvre ce que les couleurs de son drapeau zodiacal disent de toi.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>A saved reading (.zod) to open.</source>
        <translation>Un portrait enregistré (.zod) à ouvrir.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME and -display NAME, are passed on to Qt.
</source>
        <translation>
Les options propres à Qt, comme -platform NOM et -display NOM, sont transmises à Qt.
</translation>
    </message>
    <message>
        <source>only one file can be opened at a time.</source>
        <translation>un seul fichier peut être ouvert à la fois.</translation>
    </message>
    <message>
        <source>the file name is empty.</source>
        <translation>le nom de fichier est vide.</translation>
    </message>
    <message>
        <source>%1: a graphical display is needed (X11 or Wayland), and none could be reached</source>
        <translation>%1&#xa0;: un affichage graphique (X11 ou Wayland) est nécessaire, mais aucun n’est accessible</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
This file is set to read-only.
Try again with a different file name.</source>
        <translation>%1
Ce fichier est en lecture seule.
Réessaie avec un autre nom de fichier.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Veux-tu le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ImageList</name>
    <message>
        <source>The sign of %1</source>
        <translation>Signe&#xa0;: %1</translation>
    </message>
    <message>
        <source>The flag of %1</source>
        <translation>Drapeau du signe&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>it takes no requests.</source>
        <translation>il n’accepte aucune demande.</translation>
    </message>
    <message>
        <source>it cannot be reached (%1).</source>
        <translation>il est injoignable (%1).</translation>
    </message>
    <message>
        <source>it cannot be reached.</source>
        <translation>il est injoignable.</translation>
    </message>
    <message>
        <source>it did not answer in time.</source>
        <translation>il n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>it stopped answering.</source>
        <translation>il ne répond plus.</translation>
    </message>
    <message>
        <source>it gave an answer that was not understood.</source>
        <translation>sa réponse est incompréhensible.</translation>
    </message>
    <message>
        <source>it ended the call without an answer.</source>
        <translation>il a mis fin à l’échange sans répondre.</translation>
    </message>
    <message>
        <source>the path is too long to hand over.</source>
        <translation>le chemin est trop long pour être transmis.</translation>
    </message>
    <message>
        <source>it does not listen for files from other launches.</source>
        <translation>il ne reçoit pas de fichiers des autres lancements du programme.</translation>
    </message>
</context>
<context>
    <name>Launchers</name>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>Ouvre %1 dans ton navigateur web</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Notre site web</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Vérifier les &amp;mises à jour</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Faire un don</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Find Vexora</source>
        <translation>&amp;Trouver Vexora</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
</context>
<context>
    <name>Printers</name>
    <message>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n’est installée.</translation>
    </message>
    <message>
        <source>No printer is set as the default printer.</source>
        <translation>Aucune imprimante n’est définie par défaut.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>L’imprimante %1 est arrêtée.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>it is about to end (its exit screen is open).</source>
        <translation>il est sur le point de se fermer (son écran de sortie est ouvert).</translation>
    </message>
    <message>
        <source>Qel Vexora did not open %1: %2</source>
        <translation>Qel Vexora n’a pas ouvert %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Sun Sign</source>
        <translation>Signe solaire</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Planète maîtresse</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Chiffre fétiche</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Couleur fétiche</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Jour de chance</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Affinités</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>Pierre porte-bonheur</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Famous Persons Born Under Your Sign</source>
        <translation>Célébrités de ton signe</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Points forts</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Points faibles</translation>
    </message>
</context>
<context>
    <name>ReadingFiles</name>
    <message>
        <source>The reading could not be saved to %1.
%2</source>
        <translation>Impossible d’enregistrer le portrait dans %1.
%2</translation>
    </message>
    <message>
        <source>The reading could not be printed.
%1</source>
        <translation>Impossible d’imprimer le portrait.
%1</translation>
    </message>
    <message>
        <source>Qel Vexora reading</source>
        <translation>Portrait Qel Vexora</translation>
    </message>
    <message>
        <source>The PDF file could not be made in full.</source>
        <translation>Le fichier PDF n’a pas pu être créé entièrement.</translation>
    </message>
    <message>
        <source>

Save it as a PDF file instead?</source>
        <translation>

Veux-tu plutôt l’enregistrer au format PDF&#xa0;?</translation>
    </message>
    <message>
        <source>Save the reading as a PDF file</source>
        <translation>Enregistrer le portrait au format PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)|*.pdf</source>
        <translation>Fichier PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Choisir le fichier à ouvrir</translation>
    </message>
    <message>
        <source>Qel Zodiac Signs (*.zod)|*.zod</source>
        <translation>Signes du zodiaque Qel (*.zod)|*.zod</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.
%2</source>
        <translation>Impossible d’ouvrir le fichier %1.
%2</translation>
    </message>
    <message>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Enregistrer ton portrait astral...</translation>
    </message>
    <message>
        <source>Rich Text Format | *.zod</source>
        <translation>Format RTF | *.zod</translation>
    </message>
    <message>
        <source>These characters of the name cannot be kept in a saved reading and would come back as &quot;?&quot;: %1
Save anyway?</source>
        <translation>Ces caractères du nom ne peuvent pas être conservés dans un portrait enregistré et reviendraient sous la forme «&#xa0;?&#xa0;»&#xa0;: %1
Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>The printer system refused the job.</source>
        <translation>Le système d’impression a refusé la tâche.</translation>
    </message>
</context>
<context>
    <name>ReadingReport</name>
    <message>
        <source>Qel Vexora reading for %1</source>
        <translation>Portrait Qel Vexora de %1</translation>
    </message>
    <message>
        <source>Born on %1 %2 %3</source>
        <translation>Né(e) le %1 %2 %3</translation>
    </message>
    <message>
        <source>Born on 1 %1 %2</source>
        <translation>Né(e) le 1er %1 %2</translation>
    </message>
</context>
<context>
    <name>SavedEntry</name>
    <message>
        <source>Please Check The File.</source>
        <translation>Vérifie le fichier.</translation>
    </message>
</context>
<context>
    <name>SignCatalogue</name>
    <message>
        <source>Aries</source>
        <translation>Bélier</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>Cardinal</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>Lion, Sagittaire</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Taureau</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vénus</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Émeraude</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>Capricorne, Vierge</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gémeaux</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Mutable</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Agate</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>Verseau, Balance</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>Poissons, Scorpion</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubis</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>Bélier, Sagittaire</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Saphir</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>Capricorne, Taureau</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opale</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>Verseau, Gémeaux</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpion</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Pluton et Mars</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Bordeaux et noir</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topaze</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>Cancer, Poissons</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittaire</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>Bélier, Lion</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorne</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturne</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Grenat</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>Taureau, Vierge</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Verseau</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Uranus et Saturne</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Améthyste</translation>
    </message>
    <message>
        <source>Gemini, Libra</source>
        <translation>Gémeaux, Balance</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Poissons</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Neptune et Jupiter</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Vert d’eau</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aigue-marine</translation>
    </message>
    <message>
        <source>Cancer, Scorpio</source>
        <translation>Cancer, Scorpion</translation>
    </message>
    <message>
        <source>FLAG OF ARIES</source>
        <translation>DRAPEAU DU BÉLIER</translation>
    </message>
    <message>
        <source>FLAG OF TAURUS</source>
        <translation>DRAPEAU DU TAUREAU</translation>
    </message>
    <message>
        <source>FLAG OF GEMINI</source>
        <translation>DRAPEAU DES GÉMEAUX</translation>
    </message>
    <message>
        <source>FLAG OF CANCER</source>
        <translation>DRAPEAU DU CANCER</translation>
    </message>
    <message>
        <source>FLAG OF LEO</source>
        <translation>DRAPEAU DU LION</translation>
    </message>
    <message>
        <source>FLAG OF VIRGO</source>
        <translation>DRAPEAU DE LA VIERGE</translation>
    </message>
    <message>
        <source>FLAG OF LIBRA</source>
        <translation>DRAPEAU DE LA BALANCE</translation>
    </message>
    <message>
        <source>FLAG OF SCORPIO</source>
        <translation>DRAPEAU DU SCORPION</translation>
    </message>
    <message>
        <source>FLAG OF SAGITTARIUS</source>
        <translation>DRAPEAU DU SAGITTAIRE</translation>
    </message>
    <message>
        <source>FLAG OF CAPRICORN</source>
        <translation>DRAPEAU DU CAPRICORNE</translation>
    </message>
    <message>
        <source>FLAG OF PISCES</source>
        <translation>DRAPEAU DES POISSONS</translation>
    </message>
    <message>
        <source>The </source>
        <translation>Le </translation>
    </message>
    <message>
        <source>The center of the </source>
        <translation>Le centre du </translation>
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
        <translation>La reine Victoria, Marilyn Monroe, Frank Lloyd Wright, William Butler Yeats, Natalie Portman.</translation>
    </message>
    <message>
        <source>Princess Diana, Frida Kahlo, Gustav Mahler, Lionel Messi, Helen Keller.</source>
        <translation>La princesse Diana, Frida Kahlo, Gustav Mahler, Lionel Messi, Helen Keller.</translation>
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
        <translation>Tu as l’âme d’un pionnier&#xa0;: ton bonheur, c’est d’ouvrir la voie sur une terre nouvelle, et un chemin déjà battu par d’autres ne te suffit jamais. Tu comptes sur toi avant de compter sur les autres, et tu préfères résoudre un problème de tes propres mains plutôt que d’attendre de l’aide. Ton courage est réel et discrètement contagieux&#xa0;: là où d’autres voient un danger, tu vois un défi à relever de front. Ton esprit est vif et d’une grande finesse d’analyse&#xa0;: tu jauges une situation en un instant et tu agis pendant que les autres pèsent encore le pour et le contre. Tu as de l’énergie à revendre, et l’on se demande souvent où tu la puises. Tu adores la compétition et tu joues pour gagner, mais un rival de valeur gagne ton respect autant qu’il attise ton esprit de conquête.</translation>
    </message>
    <message>
        <source>You have a patience that others can only envy, and you know that the best things in life grow slowly and are worth the wait. You are practical to the core, preferring solid results to grand promises, and your feet stay firmly on the ground when those around you are carried away. Once you give your loyalty, you give it for life, and the people you love feel safe and cherished in your steady, gentle warmth. You have a shrewd head for money and rarely spend a penny without knowing what it will bring you in return. Friends and colleagues know that you can always be depended upon, because you finish what you start. You work in a careful, methodical way, and your natural caution keeps you from many of the mistakes that trip up more hasty people.</source>
        <translation>Ta patience fait des envieux, et tu sais que les meilleures choses de la vie mûrissent lentement et valent la peine d’attendre. Tu as le sens pratique jusqu’au bout des ongles&#xa0;: tu préfères des résultats solides aux grandes promesses, et tu gardes les pieds sur terre quand ton entourage s’emballe. Quand tu donnes ta fidélité, c’est pour la vie, et ceux que tu aimes se sentent en sécurité et choyés dans ta chaleur douce et constante. Tu as le sens de l’argent et tu dépenses rarement un centime sans savoir ce qu’il te rapportera. Amis et collègues savent qu’ils peuvent toujours compter sur toi, car tu finis ce que tu commences. Tu travailles avec soin et méthode, et ta prudence naturelle t’évite bien des erreurs qui font trébucher les plus pressés.</translation>
    </message>
    <message>
        <source>You adapt to new people and new places with an ease that others find astonishing, and you are rarely thrown for long by a sudden change of plan. Your talents are wonderfully varied, and you can move from one task to another without losing your stride. Your mind works at lightning speed, picking up ideas, jokes and facts far faster than most people can put them into words. You welcome change rather than fearing it, because every fresh beginning brings something new to explore. You seem to know a little about almost everything, from science and history to the latest gossip, and you love to share what you know. You are lively, witty company, and a party or a long journey is never dull when you are there to keep the conversation sparkling.</source>
        <translation>Tu t’adaptes aux gens et aux lieux nouveaux avec une aisance qui étonne les autres, et un brusque changement de programme te déstabilise rarement longtemps. Tes talents sont merveilleusement variés, et tu passes d’une tâche à l’autre sans perdre le rythme. Ton esprit fonctionne à la vitesse de l’éclair et saisit idées, plaisanteries et faits bien plus vite que la plupart des gens ne peuvent les formuler. Tu accueilles le changement au lieu de le craindre, car chaque nouveau départ apporte quelque chose à explorer. Tu sembles savoir un peu de tout, des sciences et de l’histoire aux derniers potins, et tu adores partager ce que tu sais. Ta compagnie est vive et pleine d’esprit&#xa0;: une fête ou un long voyage n’est jamais ennuyeux quand tu es là pour faire pétiller la conversation.</translation>
    </message>
    <message>
        <source>You are deeply sensitive to the moods of the people around you, and you often sense that something is wrong long before a word has been spoken. Your voice is soft and gentle, and you rarely need to raise it to be heard, because people instinctively lean closer to listen. You offer sympathy freely, and friends in trouble find that your door, and your heart, are always open to them. Your imagination is rich and vivid, filling your inner world with memories, dreams and stories that can carry you far from everyday cares. You feel everything keenly, and your emotions give warmth and colour to all that you do. Above all, you are a natural carer who loves to nurture and protect, whether it is a child, a friend, a garden or a struggling colleague. Your home is your safe haven, and you make it a place where everyone who enters feels welcome and well looked after.</source>
        <translation>Tu es profondément sensible aux humeurs de ton entourage, et tu sens souvent que quelque chose ne va pas bien avant qu’un mot ait été prononcé. Ta voix est douce et posée, et tu as rarement besoin de l’élever pour te faire entendre, car on se penche instinctivement vers toi pour t’écouter. Tu offres ta compassion sans compter, et tes amis dans la peine savent que ta porte, comme ton cœur, leur est toujours ouverte. Ton imagination est riche et vive&#xa0;: elle peuple ton monde intérieur de souvenirs, de rêves et d’histoires qui peuvent t’emporter loin des soucis du quotidien. Tu ressens tout intensément, et tes émotions donnent chaleur et couleur à tout ce que tu fais. Avant tout, tu as la fibre protectrice&#xa0;: tu aimes entourer de soins ce qui t’est cher, qu’il s’agisse d’un enfant, d’un ami, d’un jardin ou d’un collègue en difficulté. Ton foyer est ton havre de paix, et tu en fais un lieu où tous ceux qui entrent se sentent bienvenus et choyés.</translation>
    </message>
    <message>
        <source>You are modest about your many gifts and would rather let your work speak for you than boast. You hold yourself to the highest standards, and nothing leaves your hands until it is as close to perfect as you can make it. Your home and your desk are clean and orderly, and you know exactly where everything is. You plan ahead with great care, so you are seldom caught unprepared. Your kindness is quiet but genuine, and you help others without fuss. Practical and sensible, you always find a way to get things done.</source>
        <translation>Tu restes modeste face à tes nombreux dons et préfères laisser ton travail parler pour toi plutôt que de te vanter. Tu t’imposes les plus hautes exigences, et rien ne sort de tes mains avant d’approcher la perfection. Ta maison et ton bureau sont propres et bien rangés, et tu sais exactement où se trouve chaque chose. Tu planifies tout avec grand soin, si bien qu’on te prend rarement au dépourvu. Ta gentillesse est discrète mais sincère, et tu aides les autres sans faire d’histoires. Pratique et raisonnable, tu trouves toujours un moyen de mener les choses à bien.</translation>
    </message>
    <message>
        <source>You are a born diplomat, with a gift for seeing every side of an argument and finding the words that bring opposing parties together. Your charm is effortless and warm, and people feel at ease in your company from the first moment. You are a true romantic at heart, and love, beauty and partnership matter to you more than anything else. Your taste is refined and elegant, showing itself in the way you dress, the way you furnish your home and the grace with which you move through the world. You look on the bright side of life and believe that most problems can be solved with goodwill and enough patience. Your artistic eye is keen, and music, painting and fine design give you a joy you love to share with others.</source>
        <translation>La diplomatie est dans ta nature&#xa0;: tu as le don de saisir tous les points de vue d’un débat et de trouver les mots qui rapprochent les adversaires. Ton charme est naturel et chaleureux, et l’on se sent à l’aise en ta compagnie dès le premier instant. Tu as l’âme profondément romantique, et l’amour, la beauté et la vie à deux comptent pour toi plus que tout. Ton goût est raffiné et élégant&#xa0;; il se voit dans ta façon de t’habiller et d’aménager ton intérieur, et dans la grâce avec laquelle tu évolues dans le monde. Tu vois le bon côté de la vie et crois que la plupart des problèmes se règlent avec de la bonne volonté et assez de patience. Ton œil d’artiste est aiguisé, et la musique, la peinture et les beaux objets te procurent une joie que tu aimes partager.</translation>
    </message>
    <message>
        <source>You live with an intensity that others can feel the moment you walk into a room, and nothing you do is ever done by halves. Your will is strong and utterly unbending, and once you have set your heart on a goal you will pursue it through every obstacle. You carry a quiet power that needs no noise or fuss to make itself felt. Under your calm exterior lies a fighting spirit that you keep well hidden until the moment when it is truly needed. Your perception is remarkable: you read people like open books and see through pretence in an instant. You are driven by deep inner motivation rather than by praise, and you are resourceful enough to turn even the poorest circumstances to your advantage.</source>
        <translation>Tu vis avec une intensité que les autres perçoivent dès que tu entres dans une pièce, et tu ne fais jamais rien à moitié. Ta volonté est forte et absolument inflexible&#xa0;: une fois un but choisi, tu le poursuis contre vents et marées. Tu portes en toi une force tranquille qui n’a besoin ni de bruit ni d’esbroufe pour se faire sentir. Sous ton calme apparent se cache un esprit combatif que tu tiens en réserve jusqu’à ce qu’on en ait vraiment besoin. Ta perspicacité est remarquable&#xa0;: tu lis dans les gens comme dans un livre ouvert et perces à jour les faux-semblants en un instant. C’est une profonde motivation intérieure qui te pousse, bien plus que les compliments, et ton ingéniosité te permet de tourner à ton avantage même les circonstances les plus défavorables.</translation>
    </message>
    <message>
        <source>You are happy-go-lucky by nature, greeting each new day with a smile and trusting that things will somehow work out for the best. Your spirit is adventurous, and you long to travel, to explore distant lands and to meet people whose lives are quite unlike your own. You have an enterprising streak, always ready to start a new venture or to try an idea that nobody else has yet dared to attempt. Your interests are many and varied, and you can turn your hand to sport, study, business or the arts with equal enthusiasm. You are willing to take risks that would make more careful people tremble, and more often than not your boldness is rewarded. Your optimism is boundless and wonderfully catching, lifting the spirits of everyone around you. Life with you is never boring, because you treat the whole world as a playground full of surprises just waiting to be discovered.</source>
        <translation>De nature insouciante, tu accueilles chaque journée avec le sourire et tu fais confiance à la vie pour que tout finisse par s’arranger. Tu as l’esprit d’aventure&#xa0;: tu rêves de voyager, d’explorer des contrées lointaines et de rencontrer des gens dont la vie ne ressemble en rien à la tienne. Tu as aussi l’esprit d’entreprise&#xa0;: lancer un nouveau projet ou tenter une idée que personne n’a encore osé essayer, voilà qui te plaît. Tes centres d’intérêt sont nombreux et variés, et tu te lances avec le même enthousiasme dans le sport, les études, les affaires ou les arts. Tu prends des risques qui feraient trembler les plus prudents, et bien souvent ton audace est récompensée. Ton optimisme est sans limites et merveilleusement contagieux&#xa0;: il remonte le moral de tout ton entourage. Avec toi, la vie n’est jamais ennuyeuse, car tu vois le monde entier comme un terrain de jeu plein de surprises qui n’attendent que d’être découvertes.</translation>
    </message>
    <message>
        <source>You respect tradition and value the wisdom of those who came before you, and you find comfort in customs that have stood the test of time. Your character is stable and steady, and in a crisis others turn to you because you remain calm when everyone else loses their head. You are one of the hardest workers anyone could hope to meet, and you never shy away from long hours or tough tasks. You are prudent with your time and your money, thinking carefully before you commit to anything. You are your own sternest critic, always looking for ways to improve, and this honest self-examination helps you grow stronger year by year. Your discipline is admirable, and it carries you steadily towards goals that others would have abandoned.</source>
        <translation>Tu respectes la tradition et apprécies la sagesse des anciens, et tu trouves du réconfort dans les coutumes qui ont fait leurs preuves. Ton caractère est stable et posé, et en cas de crise, on se tourne vers toi, car tu gardes ton calme quand tous les autres perdent la tête. Rares sont ceux qui travaillent aussi dur que toi, et tu ne recules ni devant les longues journées ni devant les tâches ardues. Tu gères ton temps et ton argent avec prudence et réfléchis bien avant de t’engager. Nul ne te juge plus sévèrement que toi-même&#xa0;: tu cherches sans cesse à progresser, et cette introspection honnête te fait grandir année après année. Ta discipline est admirable et te mène avec constance vers des buts que d’autres auraient abandonnés.</translation>
    </message>
    <message>
        <source>You have a magnetic personality that draws interesting people to you from every walk of life. You are a humanitarian at heart, and you care deeply about the well-being of people everywhere, not just of those close to you. You have a rare ability to see both sides of any question, which makes you a fair judge and a wise counsellor. Your thinking is unconventional and original, and you are never afraid to break with custom if you believe there is a better way. You are frank and honest, saying what you really think, and people value your directness even when the truth is hard to hear. Your generosity extends to the whole of society, and you gladly give your time, your money and your talents to good causes that aim to make the world a fairer place.</source>
        <translation>Ta personnalité magnétique attire à toi des gens intéressants de tous les horizons. Tu es profondément humaniste et tu te soucies sincèrement du bien-être de tous, pas seulement de tes proches. Tu as le rare talent de voir les deux faces de chaque question, ce qui te permet de juger avec équité et de donner de sages conseils. Ta pensée est originale et anticonformiste, et tu n’hésites jamais à rompre avec l’usage si tu crois qu’il existe une meilleure voie. Franchise et honnêteté te caractérisent&#xa0;: tu dis ce que tu penses vraiment, et l’on apprécie ta sincérité même quand la vérité est dure à entendre. Ta générosité s’étend à la société entière&#xa0;: tu donnes volontiers ton temps, ton argent et tes talents à de bonnes causes qui veulent rendre le monde plus juste.</translation>
    </message>
    <message>
        <source>You adjust gracefully to whatever life sends, flowing around obstacles like water rather than fighting them. You are friendly and approachable, and strangers often find themselves telling you their life stories within minutes. Your sensitivity is a gift, allowing you to feel the joys and sorrows of others as if they were your own. You are popular wherever you go, loved for your gentle humour and kind heart. Home means a lot to you, and you are happiest in a cosy nest surrounded by the people you love. Your intuition is remarkable, and your hunches are very often right. You willingly put the needs of others before your own, and you give without expecting anything in return.</source>
        <translation>Tu t’adaptes avec grâce à tout ce que la vie t’envoie et contournes les obstacles comme l’eau plutôt que de les combattre. Aimable et accessible, tu vois souvent des inconnus te raconter leur vie au bout de quelques minutes. Ta sensibilité est un don&#xa0;: elle te fait ressentir les joies et les peines des autres comme si c’étaient les tiennes. Partout où tu vas, on t’apprécie et on t’aime pour ton humour tendre et ton grand cœur. Ton foyer compte beaucoup pour toi, et ton bonheur, c’est un nid douillet parmi ceux que tu aimes. Ton intuition est remarquable, et tes pressentiments sont très souvent justes. Tu fais volontiers passer les besoins des autres avant les tiens, et tu donnes sans rien attendre en retour.</translation>
    </message>
    <message>
        <source>You are a natural leader, and people turn to you without thinking when a decision has to be made or a team needs a captain. Your personality is warm and magnetic, drawing friends, admirers and followers to you wherever you go. You know what you want and are not afraid to say so, and your confident, assertive manner inspires trust in those who work beside you. You love the limelight and feel most alive when all eyes are on you, whether you are telling a story at dinner or standing on a stage. Your generosity is legendary: you give your time, your money and your praise with an open hand and a big heart. You are fiercely loyal to your friends and will defend them against anyone. Your ambitions are large, and you aim for the very top in everything you attempt. You face the future with sunny optimism, convinced that tomorrow will be even better than today. You are also a gifted organiser who can turn chaos into order and make every event a memorable success. You were truly born to shine.</source>
        <translation>Tu as l’étoffe d’un chef, et l’on se tourne tout naturellement vers toi quand une décision s’impose ou qu’une équipe a besoin d’un capitaine. Ta personnalité chaleureuse et magnétique attire amis, admirateurs et disciples partout où tu vas. Tu sais ce que tu veux et tu n’as pas peur de le dire, et ton assurance inspire confiance à ceux qui travaillent à tes côtés. Tu adores être sous les projecteurs et tu rayonnes quand tous les regards sont tournés vers toi, que tu racontes une histoire au dîner ou que tu sois sur scène. Ta générosité est légendaire&#xa0;: tu donnes ton temps, ton argent et tes éloges à pleines mains et de grand cœur. Ta fidélité envers tes amis est farouche, et tu les défends contre quiconque. Tes ambitions sont grandes, et tu vises le sommet dans tout ce que tu entreprends. Tu abordes l’avenir avec un optimisme solaire&#xa0;: pour toi, demain sera encore meilleur qu’aujourd’hui. Tu as aussi un vrai talent d’organisation&#xa0;: tu transformes le chaos en ordre et fais de chaque événement un succès mémorable. Ta vraie vocation, c’est de briller.</translation>
    </message>
    <message>
        <source>Your confidence can tip over into arrogance, and you may forget that other people have good ideas too. Your temper is short and can flare up violently, though the storm usually passes as quickly as it arose. You tend to be self-centred, seeing the world first of all through your own needs and wishes. You have little patience with the small faults and slow pace of others, and you may criticise them more harshly than they deserve. You often act on impulse, leaping before you look, and your recklessness can lead you into danger, debts or bitter quarrels that a moment of thought would have avoided.</source>
        <translation>Ton assurance peut virer à l’arrogance, et tu oublies alors que les autres aussi ont de bonnes idées. Tu t’emportes vite et parfois violemment, même si l’orage passe d’ordinaire aussi vite qu’il est venu. Tu as tendance à l’égocentrisme et vois le monde d’abord à travers tes propres besoins et envies. Les petits défauts et la lenteur des autres t’impatientent, et il t’arrive de les critiquer plus durement qu’ils ne le méritent. Tu agis souvent sur une impulsion et fonces tête baissée&#xa0;; ton imprudence peut t’entraîner dans le danger, les dettes ou d’âpres querelles, alors qu’un instant de réflexion aurait suffi à les éviter.</translation>
    </message>
    <message>
        <source>You can be very stubborn, and once your mind is made up no argument will move you. You tend to be possessive of both people and things. At times you are lazy, happy to let others do the work while you enjoy your comforts. You may value possessions too highly. You are often introverted, keeping your feelings locked away, and you can be jealous. You are slow to accept change, even when it would help you.</source>
        <translation>Tu peux être d’un entêtement rare&#xa0;: une fois ta décision prise, aucun argument ne t’en fait démordre. Tu as tendance à la possessivité, envers les gens comme les choses. Par moments, la paresse te gagne&#xa0;: tu laisses les autres travailler et profites de ton confort. Tu accordes parfois trop de prix aux biens matériels. Souvent, tu te replies sur toi-même et caches tes sentiments&#xa0;; la jalousie te guette. Le changement te coûte, même quand il te serait utile.</translation>
    </message>
    <message>
        <source>You can be inconsistent, saying one thing today and quite another tomorrow, which leaves others unsure where they stand. Your restless spirit makes it hard for you to settle down, and you may drift from job to job. You are prone to nervous tension, and your mind sometimes races so fast that you cannot sleep. In love and friendship you can be fickle, losing interest once the first excitement fades. You are easily distracted, and many of your brightest projects are left unfinished when something new catches your eye.</source>
        <translation>Tu peux manquer de constance, dire une chose aujourd’hui et tout autre chose demain, si bien que les autres ne savent plus sur quel pied danser. Ton esprit agité t’empêche de te poser, et tu risques de papillonner d’un emploi à l’autre. La tension nerveuse te guette, et tes pensées s’emballent parfois si vite que le sommeil te fuit. En amitié comme en amour, tu peux être volage et te lasser dès que l’excitation des débuts retombe. Tu te laisses facilement distraire, et bon nombre de tes plus brillants projets restent inachevés dès qu’une nouveauté attire ton regard.</translation>
    </message>
    <message>
        <source>Your moods can change as often as the tides, and the people around you may never know whether to expect sunshine or storms. You find it hard to make up your mind, and you may dither over decisions until the chance has slipped away. You can be shrewd and even selfish, quietly looking after your own interests while appearing to care only for the needs of others. You are easily hurt, taking small remarks to heart and brooding over them for days on end. When you feel insecure or neglected, you may use guilt or tears to manipulate those you love into doing what you want.</source>
        <translation>Tes humeurs changent aussi souvent que les marées, et ton entourage ne sait jamais s’il doit s’attendre au soleil ou à l’orage. Tu as du mal à te décider, et tu peux tergiverser jusqu’à laisser filer l’occasion. Tu peux aussi faire preuve de calcul, voire d’égoïsme, en veillant discrètement à tes propres intérêts tout en paraissant ne te soucier que des besoins des autres. Tu te vexes facilement, tu prends à cœur la moindre remarque et tu la rumines des jours durant. Quand le doute ou un sentiment d’abandon t’envahit, tu peux user de la culpabilité ou des larmes pour amener tes proches à faire ce que tu veux.</translation>
    </message>
    <message>
        <source>When you are crossed, your temper can explode with a violence that shocks those who know only your sunny side. You can be arrogant, assuming that your way is the only right way and that others should simply follow. Your urge to lead can turn into a need to dominate, and you may take control of situations that are really none of your business. You are sometimes conceited, hungry for praise and deeply hurt when it does not come. Your opinions can harden into dogma, and you may refuse to listen to any point of view but your own. At your worst you are overbearing, filling every room with your presence and leaving little space for anyone else.</source>
        <translation>Quand on te contrarie, ta colère peut exploser avec une violence qui choque ceux qui ne connaissent que ton côté solaire. L’arrogance te guette&#xa0;: tu crois que ta façon de faire est la seule bonne et que les autres n’ont qu’à suivre. Ton envie de diriger peut tourner au besoin de dominer, et tu risques de prendre les choses en main là où cela ne te regarde pas. Parfois, la vanité l’emporte&#xa0;: tu as soif de compliments, et leur absence te blesse profondément. Tes opinions peuvent se figer en dogmes, et tu risques de refuser d’écouter tout autre point de vue que le tien. Au pire, ta présence devient écrasante&#xa0;: tu remplis chaque pièce et ne laisses guère de place aux autres.</translation>
    </message>
    <message>
        <source>You can be fussy about details that nobody else would notice, and you may worry endlessly about small things that do not really matter. You tend to be overly critical of others and of yourself, pointing out every little flaw. When things are not done exactly your way, you can become irritable and sharp with the people around you.</source>
        <translation>Tu peux t’attacher de façon maniaque à des détails que personne d’autre ne remarquerait, et te faire sans cesse du souci pour des broutilles. Tu as tendance à être trop critique envers les autres comme envers toi-même, et à relever le moindre défaut. Quand les choses ne sont pas faites exactement à ta façon, tu peux devenir irritable et brusque avec ton entourage.</translation>
    </message>
    <message>
        <source>You can be painfully indecisive, weighing each choice so long that the moment to act slips away. You are sometimes gullible, trusting people who do not deserve it. Your love of romance can make you flirtatious, which may cause jealousy in your partner. You can be self-indulgent with food, comfort and luxury, and you tend to depend on others to make you feel whole.</source>
        <translation>Tu peux être d’une indécision douloureuse et peser chaque choix si longtemps que le moment d’agir passe. Tu es parfois crédule et accordes ta confiance à des gens qui ne la méritent pas. Ton romantisme peut te pousser à flirter, au risque de rendre jaloux l’être aimé. Tu peux manquer de mesure avec la nourriture, le confort et le luxe, et tu as tendance à dépendre des autres pour trouver ton équilibre.</translation>
    </message>
    <message>
        <source>You can be blunt to the point of cruelty, saying exactly what you think without a thought for how it will be received. You have a prying nature, and you may dig into the secrets of others while jealously guarding your own. Your temper is unpredictable, and dark moods can descend without warning. You are sometimes over-confident, sure that you can handle anything alone. At your worst you can be arrogant, looking down upon those who seem weaker or less determined than you, and this can cost you friends.</source>
        <translation>Ta franchise peut aller jusqu’à la cruauté&#xa0;: tu dis exactement ce que tu penses sans te soucier de la façon dont ce sera reçu. De nature indiscrète, tu peux fouiller dans les secrets des autres tout en gardant jalousement les tiens. Ton humeur est imprévisible, et des idées noires peuvent s’abattre sur toi sans prévenir. Tu as parfois trop confiance en toi et crois pouvoir tout affronter sans l’aide de personne. Au pire, tu peux faire preuve d’arrogance et regarder de haut ceux qui te semblent plus faibles ou moins déterminés que toi, ce qui peut te coûter des amis.</translation>
    </message>
    <message>
        <source>You are outspoken and may say things better left unsaid. Your restless nature makes it hard for you to stay in one place for very long. Your temper can be explosive, though it cools down quickly. You sometimes boast about your adventures and achievements, and you can be tactless with the feelings of others. You also tend to exaggerate, so your stories grow with every telling.</source>
        <translation>Ton franc-parler te fait dire des choses qu’il vaudrait mieux taire. Ton besoin de bouger t’empêche de rester longtemps au même endroit. Ta colère peut être explosive, même si elle retombe vite. Il t’arrive de te vanter de tes aventures et de tes exploits, et ton manque de tact peut froisser les autres. Tu as aussi tendance à exagérer&#xa0;: tes histoires grandissent chaque fois que tu les racontes.</translation>
    </message>
    <message>
        <source>You can be rigid in your views, clinging stubbornly to rules and routines long after they have stopped serving any purpose. Your ambition may grow so strong that you sacrifice friendship, family and health to climb a little higher. You can be domineering, expecting others to follow your orders without question or complaint. Your moods can turn dark and heavy, and you may withdraw into a long, brooding silence. You are sometimes miserly, holding on to every penny, and your pessimism can make you expect the worst even when things are going well.</source>
        <translation>Tu peux être rigide dans tes opinions et t’accrocher obstinément à des règles et à des habitudes longtemps après qu’elles ont perdu leur utilité. Ton ambition peut devenir si forte que tu sacrifies amitiés, famille et santé pour grimper un peu plus haut. Tu peux te montrer autoritaire et attendre des autres qu’ils obéissent sans discuter ni se plaindre. Ton humeur peut devenir sombre et pesante, et tu risques de te murer dans un long silence maussade. Tu es parfois avare, tu comptes chaque centime, et ton pessimisme te fait craindre le pire même quand tout va bien.</translation>
    </message>
    <message>
        <source>Despite your wide circle of acquaintances, you have few true friends, and you often prefer to go your own way alone. Even the people who love you may find that you keep them at arm&apos;s length and seldom let them in. You can be unreliable, forgetting promises or changing plans at the last minute. Your temper, usually cool, can suddenly turn violent when your principles or your freedom are threatened. Your eccentric habits may puzzle or irritate the people around you. You can be rude without meaning to be, dismissing opinions you find tedious. Above all you are unpredictable, and even those closest to you can never be quite sure what you will do next.</source>
        <translation>Malgré ton large cercle de connaissances, tu as peu de vrais amis, et tu préfères souvent suivre ton propre chemin en solitaire. Même ceux qui t’aiment peuvent avoir l’impression que tu les tiens à distance et que tu les laisses rarement t’approcher. Tu peux manquer de fiabilité, oublier tes promesses ou changer tes plans à la dernière minute. D’ordinaire si calme, tu peux soudain t’emporter violemment quand tes principes ou ta liberté sont menacés. Tes manies excentriques peuvent dérouter ou agacer ton entourage. Il t’arrive de manquer de politesse sans le vouloir, en balayant les opinions qui t’ennuient. Avant tout, tu es imprévisible, et même tes proches ne savent jamais vraiment ce que tu vas faire ensuite.</translation>
    </message>
    <message>
        <source>You can sink into self-pity when life lets you down. You are often dreamy, lost in your own thoughts while practical matters pile up around you. Money and schedules are not your strong point, and you can be unreliable about deadlines and promises. You are gullible and easily taken in by a sad story or a smooth talker. You also enjoy a good gossip more than you ought, and secrets do not always stay safe with you.</source>
        <translation>Quand la vie te déçoit, tu peux t’apitoyer sur ton sort. Souvent, tu te perds dans tes rêveries pendant que les tâches pratiques s’accumulent autour de toi. L’argent et les horaires ne sont pas ton fort, et tu peux manquer de fiabilité face aux échéances et aux promesses. Tu es crédule et te laisses facilement prendre par une histoire triste ou un beau parleur. Tu aimes aussi les commérages plus que de raison, et les secrets ne sont pas toujours en sécurité avec toi.</translation>
    </message>
    <message>
        <source> is bright scarlet red, the colour of fire and blood. Red speaks of bold leadership and boundless energy, and it shows that you are happiest when you are out in front and setting the pace. It also warns of impulsiveness, and of a strength that can turn domineering when it is not kept in check.</source>
        <translation> est rouge écarlate vif, la couleur du feu et du sang. Le rouge évoque l’audace du meneur et une énergie sans bornes&#xa0;: ton bonheur, c’est d’être en tête et de donner le rythme. Il met aussi en garde contre l’impulsivité et contre une force qui devient tyrannique si tu ne la maîtrises pas.</translation>
    </message>
    <message>
        <source> is yellow-green, like young leaves in early spring. This fresh colour speaks of growth and new beginnings, yet it is also calm and steady, mirroring the stability you bring to everything you touch. It tells of someone who lives in harmony with nature and with others.</source>
        <translation> est vert-jaune, comme les jeunes feuilles du printemps. Cette couleur fraîche évoque la croissance et le renouveau, mais elle est aussi calme et stable, à l’image de la solidité que tu donnes à tout ce que tu touches. Elle parle d’un être en harmonie avec la nature et les autres.</translation>
    </message>
    <message>
        <source> is yellow, the bright colour of sunshine and lively conversation. It stands for interaction and easy exchange, for a youthful openness to new ideas and new faces, and for the warm, sociable spirit that makes you feel instantly at home in any crowd.</source>
        <translation> est jaune, la couleur vive du soleil et des conversations animées. Elle évoque la facilité des échanges, une ouverture juvénile aux idées et aux visages nouveaux, et cet esprit chaleureux et sociable qui te met tout de suite à l’aise dans n’importe quel groupe.</translation>
    </message>
    <message>
        <source> is light emerald, a soft green that recalls still water and the calm, moonlit sea. It speaks of intuition and of a rich and private inner life, and also of a certain aloofness, for you often withdraw into your shell to think things over on your own. The colour invites quiet contemplation and has a gentle, dreamy effect on all who look at it for long.</source>
        <translation> est émeraude clair, un vert tendre qui rappelle l’eau calme et la mer paisible sous la lune. Il parle d’intuition et d’une vie intérieure riche et secrète, mais aussi d’une certaine réserve, car tu te retires souvent dans ta coquille pour réfléchir à l’écart. Cette couleur invite au recueillement et a un effet doux et rêveur sur qui la regarde longtemps.</translation>
    </message>
    <message>
        <source> is bright orange, set beside bands of red and yellow like the flames of a glowing fire or the rays of the summer sun. Orange is the colour of life itself, and together with its neighbours it speaks of power, of radiant health and of the zest with which you throw yourself into everything you do. People born under this sign seem to carry their own warm light wherever they go, and they love to share it.</source>
        <translation> est orange vif, bordé de bandes rouges et jaunes comme les flammes d’un feu ardent ou les rayons du soleil d’été. L’orange est la couleur de la vie même&#xa0;; associé au rouge et au jaune, il évoque la puissance, une santé rayonnante et l’entrain que tu mets dans tout ce que tu fais. Les natifs de ce signe semblent porter partout où ils vont une lumière chaleureuse bien à eux, qu’ils aiment partager.</translation>
    </message>
    <message>
        <source> is made of varying shades of grey, from palest silver to the deep slate of a stormy sky. Grey is the colour of careful analysis, of a mind that weighs up every fact before it reaches a considered decision. Its many shades also show your adaptability, for you can blend into any setting and adjust to its needs.</source>
        <translation> mêle bien des nuances de gris, de l’argent le plus pâle à l’ardoise d’un ciel d’orage. Le gris est la couleur de l’analyse rigoureuse, d’un esprit qui pèse chaque fait avant de trancher. Ses mille nuances disent aussi ta souplesse&#xa0;: tu te fonds dans tous les décors et sais t’adapter à chacun.</translation>
    </message>
    <message>
        <source> has the colour of light lemon, pale and delicate like early morning sunlight. This soft shade speaks of a gentle uncertainty, of a mind that sways between choices as the scales of the sign sway in the breeze. Yet it is also deeply calming, with a healing quality that soothes tired nerves and restores balance. Its beauty is modest rather than showy, just like the quiet grace of people born under this sign.</source>
        <translation> est jaune citron clair, pâle et délicat comme le soleil du petit matin. Cette teinte douce parle d’une tendre indécision, d’un esprit qui oscille entre les choix comme les plateaux de la Balance sous la brise. Mais elle est aussi très apaisante&#xa0;: son pouvoir guérisseur calme les nerfs fatigués et rétablit l’équilibre. Sa beauté modeste rappelle la grâce tranquille des natifs de ce signe.</translation>
    </message>
    <message>
        <source> is dark red, with a heart placed at its very centre. The deep colour speaks of power and of strong passions that burn steadily beneath a calm and controlled surface. The heart, hidden within the darkness, reflects your love of secrecy and the depths of feeling that you reveal only to those you trust completely.</source>
        <translation> est rouge foncé, avec un cœur en plein centre. Cette couleur profonde parle de puissance et de passions fortes qui brûlent sans trêve sous une surface calme et maîtrisée. Le cœur, caché dans l’ombre, reflète ton goût du secret et la profondeur des sentiments que tu ne livres qu’à ceux en qui tu as toute confiance.</translation>
    </message>
    <message>
        <source> is dark deep blue, edged with red. The blue recalls the starry night sky and the endless space that the archer longs to explore, while the red gives it warmth, fire and drive. Together these colours speak of harmony between body and mind, of a deep faith in life and in higher ideals, and of a natural authority that others respect. People born under this sign seem to follow a bright star that only they can see.</source>
        <translation> est bleu nuit profond, bordé de rouge. Le bleu rappelle le ciel étoilé et l’espace infini que l’archer rêve d’explorer, tandis que le rouge lui donne chaleur, feu et élan. Ensemble, ces couleurs parlent d’harmonie entre le corps et l’esprit, d’une foi profonde en la vie et en des idéaux élevés, et d’une autorité naturelle que chacun respecte. Les natifs de ce signe semblent suivre une étoile brillante qu’eux seuls voient.</translation>
    </message>
    <message>
        <source> is brown and black, the colours of the earth and of the long winter night. Brown speaks of realism and of a practical nature that keeps your feet firmly on the ground, and it reflects your deep respect for tradition and the lessons of history. Black stands for firm principles and for the self-discipline with which you hold to them. Together these sober colours also speak of restriction, for you sometimes set yourself limits that are stricter than they need to be.</source>
        <translation> est brun et noir, les couleurs de la terre et des longues nuits d’hiver. Le brun parle de réalisme et d’un sens pratique qui te garde les pieds sur terre, et il reflète ton profond respect de la tradition et des leçons de l’histoire. Le noir représente des principes fermes et l’autodiscipline avec laquelle tu t’y tiens. Ensemble, ces couleurs sobres parlent aussi de restriction, car tu t’imposes parfois des limites plus strictes que nécessaire.</translation>
    </message>
    <message>
        <source>This is the colour of the sea, a clear blue that stretches to the far horizon. Sea blue brings calm to the restless mind and has a good influence on all who live with it, lifting the spirits and inviting quiet happiness. Yet it also carries a faint hint of oblivion, as if one could dissolve into its depths and forget the world.</source>
        <translation>C’est la couleur de la mer, un bleu limpide à perte de vue. Ce bleu apaise l’esprit agité et fait du bien à ceux qui vivent avec lui&#xa0;: il remonte le moral et invite à un bonheur tranquille. Mais il porte aussi un soupçon d’oubli, comme si l’on pouvait se fondre dans ses profondeurs et oublier le monde.</translation>
    </message>
    <message>
        <source> is lilac and violet, and its wavy shape recalls the gentle motion of water. These soft colours carry a touch of sadness, like music heard in the distance. They also speak of mystery and of an enduring fascination with the supernatural forces that seem to move beneath the surface of things.</source>
        <translation> est lilas et violet, et sa forme ondulée rappelle le doux mouvement de l’eau. Ces tons doux ont une pointe de tristesse, comme une musique lointaine. Ils parlent aussi de mystère et d’une fascination tenace pour les forces surnaturelles qui semblent agir sous la surface des choses.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>not a regular file of this user</source>
        <translation>ce n’est pas un fichier ordinaire appartenant à cet utilisateur</translation>
    </message>
    <message>
        <source>no private folder in %1/.cache</source>
        <translation>aucun dossier privé dans %1/.cache</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>Le programme est déjà lancé</translation>
    </message>
    <message>
        <source>Qel Vexora is already running and could not open %1: %2</source>
        <translation>Qel Vexora est déjà lancé et n’a pas pu ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it did not take the file.</source>
        <translation>il n’a pas accepté le fichier.</translation>
    </message>
</context>
<context>
    <name>TellAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Ton adresse e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Ton message</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nom de ton ami(e)</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-mail de ton ami(e)</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Saisis une adresse e-mail valide</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Saisis deux adresses e-mail différentes</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Saisis ton nom</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Saisis ton adresse e-mail</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Saisis ton message</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Saisis le nom de ton ami(e)</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Saisis l’adresse e-mail de ton ami(e)</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Une mise à jour de ce logiciel est peut-être disponible.<byte value="xd"/>Veux-tu vérifier s’il y en a une&#xa0;?</translation>
    </message>
    <message>
        <source>: not a regular file</source>
        <translation>&#xa0;: ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>: cannot be created</source>
        <translation>&#xa0;: création impossible</translation>
    </message>
    <message>
        <source>: cannot be taken, so nothing can be stored</source>
        <translation>&#xa0;: verrouillage impossible, rien ne peut donc être enregistré</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>The page could not be opened.
%1</source>
        <translation>La page n’a pas pu être ouverte.
%1</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Visit our discussion forum and join the conversation!</source>
        <translation>Rejoins la discussion sur notre forum&#xa0;!</translation>
    </message>
    <message>
        <source>Have a web site? Get this program co-branded with your site&apos;s name and link, free of charge, and offer it to your visitors as a gift. See Help for the details, or click here for more information.</source>
        <translation>Tu as un site web&#xa0;? Obtiens gratuitement ce programme au nom de ton site, avec son lien, et offre-le à tes visiteurs. Détails dans l’Aide, ou clique ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Start a home business: get a fully branded copy of this program, with your own name on it, for your web site and offer it to your visitors. Click here for more details.</source>
        <translation>Lance ton activité à domicile&#xa0;: obtiens ce programme entièrement à ton nom pour ton site web et propose-le à tes visiteurs. Clique ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Visit our web site: %1</source>
        <translation>Visite notre site&#xa0;: %1</translation>
    </message>
    <message>
        <source>Programs like this one live only through the support of the people who use them. The best way to support us is to visit the Orvanti discussion forum regularly and to take part: ask, answer and share what you have found.</source>
        <translation>Un programme comme celui-ci ne vit que grâce à ceux qui l’utilisent. Pour nous aider, le mieux est de fréquenter le forum Orvanti et d’y participer&#xa0;: pose des questions, réponds, partage tes trouvailles.</translation>
    </message>
    <message>
        <source>Please visit the Orvanti discussion forum regularly and take part in the talk there: ask a question, answer one or share an idea. Without your visits we cannot keep these programs going and free for everyone.</source>
        <translation>Viens souvent sur le forum Orvanti et participe aux échanges&#xa0;: pose une question, réponds à une autre ou partage une idée. Sans tes visites, impossible de faire vivre ces programmes et de les garder gratuits pour tous.</translation>
    </message>
    <message>
        <source>The Orvanti forum is a free place to discuss every esoteric topic, from astrology to tarot. Visit it regularly and join in to help us develop this program further.</source>
        <translation>Le forum gratuit d’Orvanti accueille tous les sujets ésotériques, de l’astrologie au tarot. Viens-y souvent et participe pour nous aider à améliorer ce programme.</translation>
    </message>
    <message>
        <source>We need your help! Visit the Orvanti discussion forum and take part in its talks, so that we can go on making more programs like this one, free of charge, for you and for your friends to enjoy.</source>
        <translation>Nous avons besoin de toi&#xa0;! Participe aux discussions du forum Orvanti pour que nous puissions créer d’autres programmes gratuits comme celui-ci, pour toi et tes amis.</translation>
    </message>
    <message>
        <source>If you have enjoyed Qel Vexora, you will love the other programs from Orvanti. We make easy-to-use software on astrology, psychic readings, tarot, numerology and the occult: fun to play with and full of things to learn about yourself and the people around you. Every one of them is made with the same care as this program, and each one is simple enough to use from the first minute. Read your cards, find your lucky numbers or look into your future. Take a look at the whole collection, try the ones that catch your eye, and share your favourites with your friends and family: they will thank you for it.</source>
        <translation>Si tu as aimé Qel Vexora, tu vas adorer les autres programmes d’Orvanti. Nous créons des logiciels faciles à utiliser sur l’astrologie, la voyance, le tarot, la numérologie et l’occultisme&#xa0;: ludiques et riches en découvertes sur toi-même et sur ton entourage. Chacun est conçu avec le même soin que ce programme et se prend en main dès la première minute. Tire les cartes, trouve tes chiffres fétiches ou lis ton avenir. Découvre toute la collection, essaie ceux qui te tentent et partage tes favoris avec ta famille et tes amis&#xa0;: ils te remercieront.</translation>
    </message>
    <message>
        <source>Qel Vexora relates each sign of the zodiac to colour psychology in the form of a zodiac flag. Each colour of a flag stands for traits of a person&apos;s temperament, and the dominant colours of a sign&apos;s flag describe the inherent qualities of the people born under it: what drives them and how they meet the world. Orvanti holds all rights to this software.</source>
        <translation>Qel Vexora relie chaque signe du zodiaque à la psychologie des couleurs par un drapeau zodiacal. Chaque couleur traduit des traits de tempérament, et les couleurs dominantes du drapeau d’un signe décrivent les qualités innées de ses natifs&#xa0;: ce qui les anime et leur façon d’aborder le monde. Orvanti détient tous les droits sur ce logiciel.</translation>
    </message>
    <message>
        <source>Here is a home business opportunity for you! Make money online, right from your home. Get this program fully branded for your own web site.</source>
        <translation>Lance ton activité à domicile&#xa0;! Gagne de l’argent en ligne, depuis chez toi. Obtiens ce programme à ton nom pour ton site web.</translation>
    </message>
</context>
<context>
    <name>ZodFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Visit us at %1</source>
        <translation>Retrouve-nous sur %1</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Clique ici pour les détails</translation>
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
        <translation>Qel Vexora associe chaque signe à la psychologie des couleurs grâce à un drapeau zodiacal. Chaque couleur traduit des traits de ton tempérament. Saisis ton nom et ta date de naissance ci-dessous.</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Ton identité</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Né(e) le</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Jour de naissance</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>&amp;Find Vexora</source>
        <translation>&amp;Trouver Vexora</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Ouvrir un portrait enregistré</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>spoken name of the name box</comment>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Une adresse e-mail ne peut pas contenir d’espace</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Parrainage</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Parrainer un ami</translation>
    </message>
    <message>
        <source>Download Orvanti</source>
        <translation>Logiciels Orvanti</translation>
    </message>
    <message>
        <source>Click Here To Visit Orvanti</source>
        <translation>Visite le site d’Orvanti</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>Reading</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
</context>
<context>
    <name>frmVexoraResult</name>
    <message>
        <source>Sun Sign Details</source>
        <translation>Ton signe solaire</translation>
    </message>
    <message>
        <source>Vexora Details</source>
        <translation>Détails Vexora</translation>
    </message>
    <message>
        <source>Reading pages</source>
        <translation>Pages du portrait</translation>
    </message>
    <message>
        <source>Positive traits</source>
        <translation>Points forts</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>Points faibles</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Your sun sign is %1</source>
        <translation>Ton signe solaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your zodiac flag: %1</source>
        <translation>Ton drapeau zodiacal&#xa0;: %1</translation>
    </message>
</context>
</TS>
