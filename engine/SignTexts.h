// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// The sign catalogue as written: each sign's texts together, in English, in
// zodiac order. Every text a user reads is marked for translation here and
// translated where it is shown.
#include "SignCatalogue.h"

#include <QtGlobal>

#include <array>
#include <string_view>

namespace SignTexts {

struct Sign
{
    std::string_view name, element, quality, rulingPlanet;
    std::string_view luckyNumbers, luckyColor, luckyDay, birthStone;
    std::string_view compatibleSigns; // the two other signs of the element, "Name, Name"
    std::string_view famousPeople;    // one line, "Name, Name, Name."
    std::string_view positiveTraits, negativeTraits;
    // Read as one sentence: prefix, then the title in its gap, then the
    // description with its leading blank. Aquarius has neither prefix nor
    // title, and its description is a whole paragraph.
    std::string_view flagTextPrefix, flagTitle;
    qint16 flagTitleLeft; // twips, in the flag page's coordinates
    std::string_view flagDescription;
};

inline constexpr std::array<Sign, SignCatalogue::SignCount> Signs{{
    // Aries
    {
        .name = QT_TRANSLATE_NOOP("SignCatalogue", "Aries"),
        .element = QT_TRANSLATE_NOOP("SignCatalogue", "Fire"),
        .quality = QT_TRANSLATE_NOOP("SignCatalogue", "Cardinal"),
        .rulingPlanet = QT_TRANSLATE_NOOP("SignCatalogue", "Mars"),
        .luckyNumbers = "9",
        .luckyColor = QT_TRANSLATE_NOOP("SignCatalogue", "Red"),
        .luckyDay = QT_TRANSLATE_NOOP("SignCatalogue", "Tuesday"),
        .birthStone = QT_TRANSLATE_NOOP("SignCatalogue", "Diamond"),
        .compatibleSigns = QT_TRANSLATE_NOOP("SignCatalogue", "Leo, Sagittarius"),
        .famousPeople = QT_TRANSLATE_NOOP("SignCatalogue",
                                          "Vincent van Gogh, Charlie Chaplin, Hans Christian Andersen, Maya Angelou, "
                                          "Marlon Brando."),
        .positiveTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You are a born pioneer, happiest when you are the first to set foot on new ground and "
                              "never content to follow a path that somebody else has already worn smooth. You rely on "
                              "yourself before anybody else, and you would rather solve a problem with your own two "
                              "hands than wait for help to arrive. Your courage is real and quietly contagious: where "
                              "others see danger, you see a challenge worth meeting head on. Your mind is quick and "
                              "sharply analytical, so you size up a situation in moments and act while others are "
                              "still weighing their options. You have energy to spare, and people often wonder where "
                              "you find it. You love a good contest and play to win, yet a worthy rival earns your "
                              "respect as much as your competitive fire."),
        .negativeTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "Your confidence can tip over into arrogance, and you may forget that other people have "
                              "good ideas too. Your temper is short and can flare up violently, though the storm "
                              "usually passes as quickly as it arose. You tend to be self-centred, seeing the world "
                              "first of all through your own needs and wishes. You have little patience with the "
                              "small faults and slow pace of others, and you may criticise them more harshly than "
                              "they deserve. You often act on impulse, leaping before you look, and your recklessness "
                              "can lead you into danger, debts or bitter quarrels that a moment of thought would have "
                              "avoided."),
        .flagTextPrefix = QT_TRANSLATE_NOOP("SignCatalogue", "The "),
        .flagTitle = QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF ARIES"),
        .flagTitleLeft = 600,
        .flagDescription =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              " is bright scarlet red, the colour of fire and blood. Red speaks of bold leadership "
                              "and boundless energy, and it shows that you are happiest when you are out in front and "
                              "setting the pace. It also warns of impulsiveness, and of a strength that can turn "
                              "domineering when it is not kept in check."),
    },
    // Taurus
    {
        .name = QT_TRANSLATE_NOOP("SignCatalogue", "Taurus"),
        .element = QT_TRANSLATE_NOOP("SignCatalogue", "Earth"),
        .quality = QT_TRANSLATE_NOOP("SignCatalogue", "Fixed"),
        .rulingPlanet = QT_TRANSLATE_NOOP("SignCatalogue", "Venus"),
        .luckyNumbers = "6",
        .luckyColor = QT_TRANSLATE_NOOP("SignCatalogue", "Green"),
        .luckyDay = QT_TRANSLATE_NOOP("SignCatalogue", "Friday"),
        .birthStone = QT_TRANSLATE_NOOP("SignCatalogue", "Emerald"),
        .compatibleSigns = QT_TRANSLATE_NOOP("SignCatalogue", "Capricorn, Virgo"),
        .famousPeople = QT_TRANSLATE_NOOP("SignCatalogue",
                                          "Karl Marx, Sigmund Freud, Johannes Brahms, Audrey Hepburn, George Clooney."),
        .positiveTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You have a patience that others can only envy, and you know that the best things in "
                              "life grow slowly and are worth the wait. You are practical to the core, preferring "
                              "solid results to grand promises, and your feet stay firmly on the ground when those "
                              "around you are carried away. Once you give your loyalty, you give it for life, and the "
                              "people you love feel safe and cherished in your steady, gentle warmth. You have a "
                              "shrewd head for money and rarely spend a penny without knowing what it will bring you "
                              "in return. Friends and colleagues know that you can always be depended upon, because "
                              "you finish what you start. You work in a careful, methodical way, and your natural "
                              "caution keeps you from many of the mistakes that trip up more hasty people."),
        .negativeTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You can be very stubborn, and once your mind is made up no argument will move you. You "
                              "tend to be possessive of both people and things. At times you are lazy, happy to let "
                              "others do the work while you enjoy your comforts. You may value possessions too "
                              "highly. You are often introverted, keeping your feelings locked away, and you can be "
                              "jealous. You are slow to accept change, even when it would help you."),
        .flagTextPrefix = QT_TRANSLATE_NOOP("SignCatalogue", "The "),
        .flagTitle = QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF TAURUS"),
        .flagTitleLeft = 600,
        .flagDescription =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              " is yellow-green, like young leaves in early spring. This fresh colour speaks of "
                              "growth and new beginnings, yet it is also calm and steady, mirroring the stability you "
                              "bring to everything you touch. It tells of someone who lives in harmony with nature "
                              "and with others."),
    },
    // Gemini
    {
        .name = QT_TRANSLATE_NOOP("SignCatalogue", "Gemini"),
        .element = QT_TRANSLATE_NOOP("SignCatalogue", "Air"),
        .quality = QT_TRANSLATE_NOOP("SignCatalogue", "Mutable"),
        .rulingPlanet = QT_TRANSLATE_NOOP("SignCatalogue", "Mercury"),
        .luckyNumbers = "5",
        .luckyColor = QT_TRANSLATE_NOOP("SignCatalogue", "Yellow"),
        .luckyDay = QT_TRANSLATE_NOOP("SignCatalogue", "Wednesday"),
        .birthStone = QT_TRANSLATE_NOOP("SignCatalogue", "Agate"),
        .compatibleSigns = QT_TRANSLATE_NOOP("SignCatalogue", "Aquarius, Libra"),
        .famousPeople = QT_TRANSLATE_NOOP("SignCatalogue",
                                          "Queen Victoria, Marilyn Monroe, Frank Lloyd Wright, William Butler Yeats, "
                                          "Natalie Portman."),
        .positiveTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You adapt to new people and new places with an ease that others find astonishing, and "
                              "you are rarely thrown for long by a sudden change of plan. Your talents are "
                              "wonderfully varied, and you can move from one task to another without losing your "
                              "stride. Your mind works at lightning speed, picking up ideas, jokes and facts far "
                              "faster than most people can put them into words. You welcome change rather than "
                              "fearing it, because every fresh beginning brings something new to explore. You seem to "
                              "know a little about almost everything, from science and history to the latest gossip, "
                              "and you love to share what you know. You are lively, witty company, and a party or a "
                              "long journey is never dull when you are there to keep the conversation sparkling."),
        .negativeTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You can be inconsistent, saying one thing today and quite another tomorrow, which "
                              "leaves others unsure where they stand. Your restless spirit makes it hard for you to "
                              "settle down, and you may drift from job to job. You are prone to nervous tension, and "
                              "your mind sometimes races so fast that you cannot sleep. In love and friendship you "
                              "can be fickle, losing interest once the first excitement fades. You are easily "
                              "distracted, and many of your brightest projects are left unfinished when something new "
                              "catches your eye."),
        .flagTextPrefix = QT_TRANSLATE_NOOP("SignCatalogue", "The "),
        .flagTitle = QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF GEMINI"),
        .flagTitleLeft = 600,
        .flagDescription =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              " is yellow, the bright colour of sunshine and lively conversation. It stands for "
                              "interaction and easy exchange, for a youthful openness to new ideas and new faces, and "
                              "for the warm, sociable spirit that makes you feel instantly at home in any crowd."),
    },
    // Cancer
    {
        .name = QT_TRANSLATE_NOOP("SignCatalogue", "Cancer"),
        .element = QT_TRANSLATE_NOOP("SignCatalogue", "Water"),
        .quality = QT_TRANSLATE_NOOP("SignCatalogue", "Cardinal"),
        .rulingPlanet = QT_TRANSLATE_NOOP("SignCatalogue", "The Moon"),
        .luckyNumbers = "2",
        .luckyColor = QT_TRANSLATE_NOOP("SignCatalogue", "Silver"),
        .luckyDay = QT_TRANSLATE_NOOP("SignCatalogue", "Monday"),
        .birthStone = QT_TRANSLATE_NOOP("SignCatalogue", "Pearl"),
        .compatibleSigns = QT_TRANSLATE_NOOP("SignCatalogue", "Pisces, Scorpio"),
        .famousPeople = QT_TRANSLATE_NOOP("SignCatalogue",
                                          "Princess Diana, Frida Kahlo, Gustav Mahler, Lionel Messi, Helen Keller."),
        .positiveTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You are deeply sensitive to the moods of the people around you, and you often sense "
                              "that something is wrong long before a word has been spoken. Your voice is soft and "
                              "gentle, and you rarely need to raise it to be heard, because people instinctively lean "
                              "closer to listen. You offer sympathy freely, and friends in trouble find that your "
                              "door, and your heart, are always open to them. Your imagination is rich and vivid, "
                              "filling your inner world with memories, dreams and stories that can carry you far from "
                              "everyday cares. You feel everything keenly, and your emotions give warmth and colour "
                              "to all that you do. Above all, you are a natural carer who loves to nurture and "
                              "protect, whether it is a child, a friend, a garden or a struggling colleague. Your "
                              "home is your safe haven, and you make it a place where everyone who enters feels "
                              "welcome and well looked after."),
        .negativeTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "Your moods can change as often as the tides, and the people around you may never know "
                              "whether to expect sunshine or storms. You find it hard to make up your mind, and you "
                              "may dither over decisions until the chance has slipped away. You can be shrewd and "
                              "even selfish, quietly looking after your own interests while appearing to care only "
                              "for the needs of others. You are easily hurt, taking small remarks to heart and "
                              "brooding over them for days on end. When you feel insecure or neglected, you may use "
                              "guilt or tears to manipulate those you love into doing what you want."),
        .flagTextPrefix = QT_TRANSLATE_NOOP("SignCatalogue", "The "),
        .flagTitle = QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF CANCER"),
        .flagTitleLeft = 600,
        .flagDescription =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              " is light emerald, a soft green that recalls still water and the calm, moonlit sea. It "
                              "speaks of intuition and of a rich and private inner life, and also of a certain "
                              "aloofness, for you often withdraw into your shell to think things over on your own. "
                              "The colour invites quiet contemplation and has a gentle, dreamy effect on all who look "
                              "at it for long."),
    },
    // Leo
    {
        .name = QT_TRANSLATE_NOOP("SignCatalogue", "Leo"),
        .element = QT_TRANSLATE_NOOP("SignCatalogue", "Fire"),
        .quality = QT_TRANSLATE_NOOP("SignCatalogue", "Fixed"),
        .rulingPlanet = QT_TRANSLATE_NOOP("SignCatalogue", "The Sun"),
        .luckyNumbers = "8, 9",
        .luckyColor = QT_TRANSLATE_NOOP("SignCatalogue", "Gold"),
        .luckyDay = QT_TRANSLATE_NOOP("SignCatalogue", "Sunday"),
        .birthStone = QT_TRANSLATE_NOOP("SignCatalogue", "Ruby"),
        .compatibleSigns = QT_TRANSLATE_NOOP("SignCatalogue", "Aries, Sagittarius"),
        .famousPeople = QT_TRANSLATE_NOOP(
            "SignCatalogue", "Barack Obama, Madonna, Mick Jagger, Neil Armstrong, Alfred Hitchcock, Robert De Niro."),
        .positiveTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You are a natural leader, and people turn to you without thinking when a decision has "
                              "to be made or a team needs a captain. Your personality is warm and magnetic, drawing "
                              "friends, admirers and followers to you wherever you go. You know what you want and are "
                              "not afraid to say so, and your confident, assertive manner inspires trust in those who "
                              "work beside you. You love the limelight and feel most alive when all eyes are on you, "
                              "whether you are telling a story at dinner or standing on a stage. Your generosity is "
                              "legendary: you give your time, your money and your praise with an open hand and a big "
                              "heart. You are fiercely loyal to your friends and will defend them against anyone. "
                              "Your ambitions are large, and you aim for the very top in everything you attempt. You "
                              "face the future with sunny optimism, convinced that tomorrow will be even better than "
                              "today. You are also a gifted organiser who can turn chaos into order and make every "
                              "event a memorable success. "
                              "You were truly born to shine."),
        .negativeTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "When you are crossed, your temper can explode with a violence that shocks those who "
                              "know only your sunny side. You can be arrogant, assuming that your way is the only "
                              "right way and that others should simply follow. Your urge to lead can turn into a need "
                              "to dominate, and you may take control of situations that are really none of your "
                              "business. You are sometimes conceited, hungry for praise and deeply hurt when it does "
                              "not come. Your opinions can harden into dogma, and you may refuse to listen to any "
                              "point of view but your own. At your worst you are overbearing, filling every room with "
                              "your presence and leaving little space for anyone else."),
        .flagTextPrefix = QT_TRANSLATE_NOOP("SignCatalogue", "The "),
        .flagTitle = QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF LEO"),
        .flagTitleLeft = 600,
        .flagDescription =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              " is bright orange, set beside bands of red and yellow like the flames of a glowing "
                              "fire or the rays of the summer sun. Orange is the colour of life itself, and together "
                              "with its neighbours it speaks of power, of radiant health and of the zest with which "
                              "you throw yourself into everything you do. People born under this sign seem to carry "
                              "their own warm light wherever they go, and they love to share it."),
    },
    // Virgo
    {
        .name = QT_TRANSLATE_NOOP("SignCatalogue", "Virgo"),
        .element = QT_TRANSLATE_NOOP("SignCatalogue", "Earth"),
        .quality = QT_TRANSLATE_NOOP("SignCatalogue", "Mutable"),
        .rulingPlanet = QT_TRANSLATE_NOOP("SignCatalogue", "Mercury"),
        .luckyNumbers = "3, 5",
        .luckyColor = QT_TRANSLATE_NOOP("SignCatalogue", "Blue"),
        .luckyDay = QT_TRANSLATE_NOOP("SignCatalogue", "Wednesday"),
        .birthStone = QT_TRANSLATE_NOOP("SignCatalogue", "Sapphire"),
        .compatibleSigns = QT_TRANSLATE_NOOP("SignCatalogue", "Capricorn, Taurus"),
        .famousPeople = QT_TRANSLATE_NOOP(
            "SignCatalogue", "Michael Jackson, Agatha Christie, Ingrid Bergman, Sean Connery, Keanu Reeves."),
        .positiveTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You are modest about your many gifts and would rather let your work speak for you than "
                              "boast. You hold yourself to the highest standards, and nothing leaves your hands until "
                              "it is as close to perfect as you can make it. Your home and your desk are clean and "
                              "orderly, and you know exactly where everything is. You plan ahead with great care, so "
                              "you are seldom caught unprepared. Your kindness is quiet but genuine, and you help "
                              "others without fuss. Practical and sensible, you always find a way to get things done."),
        .negativeTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You can be fussy about details that nobody else would notice, and you may worry "
                              "endlessly about small things that do not really matter. You tend to be overly critical "
                              "of others and of yourself, pointing out every little flaw. When things are not done "
                              "exactly your way, you can become irritable and sharp with the people around you."),
        .flagTextPrefix = QT_TRANSLATE_NOOP("SignCatalogue", "The "),
        .flagTitle = QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF VIRGO"),
        .flagTitleLeft = 600,
        .flagDescription =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              " is made of varying shades of grey, from palest silver to the deep slate of a stormy "
                              "sky. Grey is the colour of careful analysis, of a mind that weighs up every fact "
                              "before it reaches a considered decision. Its many shades also show your adaptability, "
                              "for you can blend into any setting and adjust to its needs."),
    },
    // Libra
    {
        .name = QT_TRANSLATE_NOOP("SignCatalogue", "Libra"),
        .element = QT_TRANSLATE_NOOP("SignCatalogue", "Air"),
        .quality = QT_TRANSLATE_NOOP("SignCatalogue", "Cardinal"),
        .rulingPlanet = QT_TRANSLATE_NOOP("SignCatalogue", "Venus"),
        .luckyNumbers = "6, 9",
        .luckyColor = QT_TRANSLATE_NOOP("SignCatalogue", "Blue"),
        .luckyDay = QT_TRANSLATE_NOOP("SignCatalogue", "Friday"),
        .birthStone = QT_TRANSLATE_NOOP("SignCatalogue", "Opal"),
        .compatibleSigns = QT_TRANSLATE_NOOP("SignCatalogue", "Aquarius, Gemini"),
        .famousPeople = QT_TRANSLATE_NOOP(
            "SignCatalogue", "Mahatma Gandhi, John Lennon, Oscar Wilde, Serena Williams, Eleanor Roosevelt."),
        .positiveTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You are a born diplomat, with a gift for seeing every side of an argument and finding "
                              "the words that bring opposing parties together. Your charm is effortless and warm, and "
                              "people feel at ease in your company from the first moment. You are a true romantic at "
                              "heart, and love, beauty and partnership matter to you more than anything else. Your "
                              "taste is refined and elegant, showing itself in the way you dress, the way you furnish "
                              "your home and the grace with which you move through the world. You look on the bright "
                              "side of life and believe that most problems can be solved with goodwill and enough "
                              "patience. Your artistic eye is keen, and music, painting and fine design give you a "
                              "joy you love to share with others."),
        .negativeTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You can be painfully indecisive, weighing each choice so long that the moment to act "
                              "slips away. You are sometimes gullible, trusting people who do not deserve it. Your "
                              "love of romance can make you flirtatious, which may cause jealousy in your partner. "
                              "You can be self-indulgent with food, comfort and luxury, and you tend to depend on "
                              "others to make you feel whole."),
        .flagTextPrefix = QT_TRANSLATE_NOOP("SignCatalogue", "The "),
        .flagTitle = QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF LIBRA"),
        .flagTitleLeft = 600,
        .flagDescription =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              " has the colour of light lemon, pale and delicate like early morning sunlight. This "
                              "soft shade speaks of a gentle uncertainty, of a mind that sways between choices as the "
                              "scales of the sign sway in the breeze. Yet it is also deeply calming, with a healing "
                              "quality that soothes tired nerves and restores balance. Its beauty is modest rather "
                              "than showy, just like the quiet grace of people born under this sign."),
    },
    // Scorpio
    {
        .name = QT_TRANSLATE_NOOP("SignCatalogue", "Scorpio"),
        .element = QT_TRANSLATE_NOOP("SignCatalogue", "Water"),
        .quality = QT_TRANSLATE_NOOP("SignCatalogue", "Fixed"),
        .rulingPlanet = QT_TRANSLATE_NOOP("SignCatalogue", "Pluto and Mars"),
        .luckyNumbers = "2, 4",
        .luckyColor = QT_TRANSLATE_NOOP("SignCatalogue", "Burgundy and Black"),
        .luckyDay = QT_TRANSLATE_NOOP("SignCatalogue", "Tuesday"),
        .birthStone = QT_TRANSLATE_NOOP("SignCatalogue", "Topaz"),
        .compatibleSigns = QT_TRANSLATE_NOOP("SignCatalogue", "Cancer, Pisces"),
        .famousPeople = QT_TRANSLATE_NOOP(
            "SignCatalogue", "Pablo Picasso, Marie Curie, Julia Roberts, Auguste Rodin, Theodore Roosevelt."),
        .positiveTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You live with an intensity that others can feel the moment you walk into a room, and "
                              "nothing you do is ever done by halves. Your will is strong and utterly unbending, and "
                              "once you have set your heart on a goal you will pursue it through every obstacle. You "
                              "carry a quiet power that needs no noise or fuss to make itself felt. Under your calm "
                              "exterior lies a fighting spirit that you keep well hidden until the moment when it is "
                              "truly needed. Your perception is remarkable: you read people like open books and see "
                              "through pretence in an instant. You are driven by deep inner motivation rather than by "
                              "praise, and you are resourceful enough to turn even the poorest circumstances to your "
                              "advantage."),
        .negativeTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You can be blunt to the point of cruelty, saying exactly what you think without a "
                              "thought for how it will be received. You have a prying nature, and you may dig into "
                              "the secrets of others while jealously guarding your own. Your temper is unpredictable, "
                              "and dark moods can descend without warning. You are sometimes over-confident, sure "
                              "that you can handle anything alone. At your worst you can be arrogant, looking down "
                              "upon those who seem weaker or less determined than you, and this can cost you friends."),
        .flagTextPrefix = QT_TRANSLATE_NOOP("SignCatalogue", "The "),
        .flagTitle = QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF SCORPIO"),
        .flagTitleLeft = 600,
        .flagDescription =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              " is dark red, with a heart placed at its very centre. The deep colour speaks of power "
                              "and of strong passions that burn steadily beneath a calm and controlled surface. The "
                              "heart, hidden within the darkness, reflects your love of secrecy and the depths of "
                              "feeling that you reveal only to those you trust completely."),
    },
    // Sagittarius
    {
        .name = QT_TRANSLATE_NOOP("SignCatalogue", "Sagittarius"),
        .element = QT_TRANSLATE_NOOP("SignCatalogue", "Fire"),
        .quality = QT_TRANSLATE_NOOP("SignCatalogue", "Mutable"),
        .rulingPlanet = QT_TRANSLATE_NOOP("SignCatalogue", "Jupiter"),
        .luckyNumbers = "5, 7",
        .luckyColor = QT_TRANSLATE_NOOP("SignCatalogue", "Purple"),
        .luckyDay = QT_TRANSLATE_NOOP("SignCatalogue", "Thursday"),
        .birthStone = QT_TRANSLATE_NOOP("SignCatalogue", "Turquoise"),
        .compatibleSigns = QT_TRANSLATE_NOOP("SignCatalogue", "Aries, Leo"),
        .famousPeople = QT_TRANSLATE_NOOP("SignCatalogue",
                                          "Walt Disney, Winston Churchill, Jane Austen, Frank Sinatra, Taylor Swift, "
                                          "Britney Spears, Jimi Hendrix."),
        .positiveTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You are happy-go-lucky by nature, greeting each new day with a smile and trusting that "
                              "things will somehow work out for the best. Your spirit is adventurous, and you long to "
                              "travel, to explore distant lands and to meet people whose lives are quite unlike your "
                              "own. You have an enterprising streak, always ready to start a new venture or to try an "
                              "idea that nobody else has yet dared to attempt. Your interests are many and varied, "
                              "and you can turn your hand to sport, study, business or the arts with equal "
                              "enthusiasm. You are willing to take risks that would make more careful people tremble, "
                              "and more often than not your boldness is rewarded. Your optimism is boundless and "
                              "wonderfully catching, lifting the spirits of everyone around you. Life with you is "
                              "never boring, because you treat the whole world as a playground full of surprises just "
                              "waiting to be discovered."),
        .negativeTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You are outspoken and may say things better left unsaid. Your restless nature makes it "
                              "hard for you to stay in one place for very long. Your temper can be explosive, though "
                              "it cools down quickly. You sometimes boast about your adventures and achievements, and "
                              "you can be tactless with the feelings of others. You also tend to exaggerate, so your "
                              "stories grow with every telling."),
        .flagTextPrefix = QT_TRANSLATE_NOOP("SignCatalogue", "The center of the "),
        .flagTitle = QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF SAGITTARIUS"),
        .flagTitleLeft = 1800,
        .flagDescription =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              " is dark deep blue, edged with red. The blue recalls the starry night sky and the "
                              "endless space that the archer longs to explore, while the red gives it warmth, fire "
                              "and drive. Together these colours speak of harmony between body and mind, of a deep "
                              "faith in life and in higher ideals, and of a natural authority that others respect. "
                              "People born under this sign seem to follow a bright star that only they can see."),
    },
    // Capricorn
    {
        .name = QT_TRANSLATE_NOOP("SignCatalogue", "Capricorn"),
        .element = QT_TRANSLATE_NOOP("SignCatalogue", "Earth"),
        .quality = QT_TRANSLATE_NOOP("SignCatalogue", "Cardinal"),
        .rulingPlanet = QT_TRANSLATE_NOOP("SignCatalogue", "Saturn"),
        .luckyNumbers = "8, 2",
        .luckyColor = QT_TRANSLATE_NOOP("SignCatalogue", "Brown"),
        .luckyDay = QT_TRANSLATE_NOOP("SignCatalogue", "Saturday"),
        .birthStone = QT_TRANSLATE_NOOP("SignCatalogue", "Garnet"),
        .compatibleSigns = QT_TRANSLATE_NOOP("SignCatalogue", "Taurus, Virgo"),
        .famousPeople = QT_TRANSLATE_NOOP("SignCatalogue",
                                          "Elvis Presley, David Bowie, Stephen Hawking, Louis Pasteur, Henri Matisse, "
                                          "Denzel Washington, Marlene Dietrich."),
        .positiveTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You respect tradition and value the wisdom of those who came before you, and you find "
                              "comfort in customs that have stood the test of time. Your character is stable and "
                              "steady, and in a crisis others turn to you because you remain calm when everyone else "
                              "loses their head. You are one of the hardest workers anyone could hope to meet, and "
                              "you never shy away from long hours or tough tasks. You are prudent with your time and "
                              "your money, thinking carefully before you commit to anything. You are your own "
                              "sternest critic, always looking for ways to improve, and this honest self-examination "
                              "helps you grow stronger year by year. Your discipline is admirable, and it carries you "
                              "steadily towards goals that others would have abandoned."),
        .negativeTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You can be rigid in your views, clinging stubbornly to rules and routines long after "
                              "they have stopped serving any purpose. Your ambition may grow so strong that you "
                              "sacrifice friendship, family and health to climb a little higher. You can be "
                              "domineering, expecting others to follow your orders without question or complaint. "
                              "Your moods can turn dark and heavy, and you may withdraw into a long, brooding "
                              "silence. You are sometimes miserly, holding on to every penny, and your pessimism can "
                              "make you expect the worst even when things are going well."),
        .flagTextPrefix = QT_TRANSLATE_NOOP("SignCatalogue", "The "),
        .flagTitle = QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF CAPRICORN"),
        .flagTitleLeft = 600,
        .flagDescription =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              " is brown and black, the colours of the earth and of the long winter night. Brown "
                              "speaks of realism and of a practical nature that keeps your feet firmly on the ground, "
                              "and it reflects your deep respect for tradition and the lessons of history. Black "
                              "stands for firm principles and for the self-discipline with which you hold to them. "
                              "Together these sober colours also speak of restriction, for you sometimes set yourself "
                              "limits that are stricter than they need to be."),
    },
    // Aquarius
    {
        .name = QT_TRANSLATE_NOOP("SignCatalogue", "Aquarius"),
        .element = QT_TRANSLATE_NOOP("SignCatalogue", "Air"),
        .quality = QT_TRANSLATE_NOOP("SignCatalogue", "Fixed"),
        .rulingPlanet = QT_TRANSLATE_NOOP("SignCatalogue", "Uranus and Saturn"),
        .luckyNumbers = "1, 7",
        .luckyColor = QT_TRANSLATE_NOOP("SignCatalogue", "Violet"),
        .luckyDay = QT_TRANSLATE_NOOP("SignCatalogue", "Wednesday"),
        .birthStone = QT_TRANSLATE_NOOP("SignCatalogue", "Amethyst"),
        .compatibleSigns = QT_TRANSLATE_NOOP("SignCatalogue", "Gemini, Libra"),
        .famousPeople = QT_TRANSLATE_NOOP(
            "SignCatalogue", "Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens."),
        .positiveTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You have a magnetic personality that draws interesting people to you from every walk "
                              "of life. You are a humanitarian at heart, and you care deeply about the well-being of "
                              "people everywhere, not just of those close to you. You have a rare ability to see both "
                              "sides of any question, which makes you a fair judge and a wise counsellor. Your "
                              "thinking is unconventional and original, and you are never afraid to break with custom "
                              "if you believe there is a better way. You are frank and honest, saying what you really "
                              "think, and people value your directness even when the truth is hard to hear. Your "
                              "generosity extends to the whole of society, and you gladly give your time, your money "
                              "and your talents to good causes that aim to make the world a fairer place."),
        .negativeTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "Despite your wide circle of acquaintances, you have few true friends, and you often "
                              "prefer to go your own way alone. Even the people who love you may find that you keep "
                              "them at arm's length and seldom let them in. You can be unreliable, forgetting "
                              "promises or changing plans at the last minute. Your temper, usually cool, can suddenly "
                              "turn violent when your principles or your freedom are threatened. Your eccentric "
                              "habits may puzzle or irritate the people around you. You can be rude without meaning "
                              "to be, dismissing opinions you find tedious. Above all you are unpredictable, and even "
                              "those closest to you can never be quite sure what you will do next."),
        .flagTextPrefix = "",
        .flagTitle = "",
        .flagTitleLeft = 240,
        .flagDescription =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "This is the colour of the sea, a clear blue that stretches to the far horizon. Sea "
                              "blue brings calm to the restless mind and has a good influence on all who live with "
                              "it, lifting the spirits and inviting quiet happiness. Yet it also carries a faint hint "
                              "of oblivion, as if one could dissolve into its depths and forget the world."),
    },
    // Pisces
    {
        .name = QT_TRANSLATE_NOOP("SignCatalogue", "Pisces"),
        .element = QT_TRANSLATE_NOOP("SignCatalogue", "Water"),
        .quality = QT_TRANSLATE_NOOP("SignCatalogue", "Mutable"),
        .rulingPlanet = QT_TRANSLATE_NOOP("SignCatalogue", "Neptune and Jupiter"),
        .luckyNumbers = "2, 6",
        .luckyColor = QT_TRANSLATE_NOOP("SignCatalogue", "Sea green"),
        .luckyDay = QT_TRANSLATE_NOOP("SignCatalogue", "Friday"),
        .birthStone = QT_TRANSLATE_NOOP("SignCatalogue", "Aquamarine"),
        .compatibleSigns = QT_TRANSLATE_NOOP("SignCatalogue", "Cancer, Scorpio"),
        .famousPeople = QT_TRANSLATE_NOOP("SignCatalogue",
                                          "Albert Einstein, Elizabeth Taylor, Steve Jobs, Alexander Graham Bell, "
                                          "Pierre-Auguste Renoir."),
        .positiveTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You adjust gracefully to whatever life sends, flowing around obstacles like water "
                              "rather than fighting them. You are friendly and approachable, and strangers often find "
                              "themselves telling you their life stories within minutes. Your sensitivity is a gift, "
                              "allowing you to feel the joys and sorrows of others as if they were your own. You are "
                              "popular wherever you go, loved for your gentle humour and kind heart. Home means a lot "
                              "to you, and you are happiest in a cosy nest surrounded by the people you love. Your "
                              "intuition is remarkable, and your hunches are very often right. You willingly put the "
                              "needs of others before your own, and you give without expecting anything in return."),
        .negativeTraits =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              "You can sink into self-pity when life lets you down. You are often dreamy, lost in "
                              "your own thoughts while practical matters pile up around you. Money and schedules are "
                              "not your strong point, and you can be unreliable about deadlines and promises. You are "
                              "gullible and easily taken in by a sad story or a smooth talker. You also enjoy a good "
                              "gossip more than you ought, and secrets do not always stay safe with you."),
        .flagTextPrefix = QT_TRANSLATE_NOOP("SignCatalogue", "The "),
        .flagTitle = QT_TRANSLATE_NOOP("SignCatalogue", "FLAG OF PISCES"),
        .flagTitleLeft = 600,
        .flagDescription =
            QT_TRANSLATE_NOOP("SignCatalogue",
                              " is lilac and violet, and its wavy shape recalls the gentle motion of water. These "
                              "soft colours carry a touch of sadness, like music heard in the distance. They also "
                              "speak of mystery and of an enduring fascination with the supernatural forces that seem "
                              "to move beneath the surface of things."),
    },
}};

// Every text has a fixed length; an edit that changes one fails the build here.
static_assert(Signs[Aries].famousPeople.size() == 88);
static_assert(Signs[Taurus].famousPeople.size() == 74);
static_assert(Signs[Gemini].famousPeople.size() == 90);
static_assert(Signs[Cancer].famousPeople.size() == 71);
static_assert(Signs[Leo].famousPeople.size() == 85);
static_assert(Signs[Virgo].famousPeople.size() == 77);
static_assert(Signs[Libra].famousPeople.size() == 77);
static_assert(Signs[Scorpio].famousPeople.size() == 77);
static_assert(Signs[Sagittarius].famousPeople.size() == 103);
static_assert(Signs[Capricorn].famousPeople.size() == 111);
static_assert(Signs[Aquarius].famousPeople.size() == 86);
static_assert(Signs[Pisces].famousPeople.size() == 92);
static_assert(Signs[Aries].positiveTraits.size() == 724);
static_assert(Signs[Taurus].positiveTraits.size() == 749);
static_assert(Signs[Gemini].positiveTraits.size() == 745);
static_assert(Signs[Cancer].positiveTraits.size() == 866);
static_assert(Signs[Leo].positiveTraits.size() == 997);
static_assert(Signs[Virgo].positiveTraits.size() == 513);
static_assert(Signs[Libra].positiveTraits.size() == 717);
static_assert(Signs[Scorpio].positiveTraits.size() == 696);
static_assert(Signs[Sagittarius].positiveTraits.size() == 871);
static_assert(Signs[Capricorn].positiveTraits.size() == 732);
static_assert(Signs[Aquarius].positiveTraits.size() == 754);
static_assert(Signs[Pisces].positiveTraits.size() == 681);
static_assert(Signs[Aries].negativeTraits.size() == 601);
static_assert(Signs[Taurus].negativeTraits.size() == 405);
static_assert(Signs[Gemini].negativeTraits.size() == 520);
static_assert(Signs[Cancer].negativeTraits.size() == 572);
static_assert(Signs[Leo].negativeTraits.size() == 646);
static_assert(Signs[Virgo].negativeTraits.size() == 331);
static_assert(Signs[Libra].negativeTraits.size() == 366);
static_assert(Signs[Scorpio].negativeTraits.size() == 506);
static_assert(Signs[Sagittarius].negativeTraits.size() == 378);
static_assert(Signs[Capricorn].negativeTraits.size() == 549);
static_assert(Signs[Aquarius].negativeTraits.size() == 655);
static_assert(Signs[Pisces].negativeTraits.size() == 415);
static_assert(Signs[Aries].flagDescription.size() == 294);
static_assert(Signs[Taurus].flagDescription.size() == 268);
static_assert(Signs[Gemini].flagDescription.size() == 249);
static_assert(Signs[Cancer].flagDescription.size() == 353);
static_assert(Signs[Leo].flagDescription.size() == 404);
static_assert(Signs[Virgo].flagDescription.size() == 311);
static_assert(Signs[Libra].flagDescription.size() == 409);
static_assert(Signs[Scorpio].flagDescription.size() == 313);
static_assert(Signs[Sagittarius].flagDescription.size() == 414);
static_assert(Signs[Capricorn].flagDescription.size() == 468);
static_assert(Signs[Aquarius].flagDescription.size() == 329);
static_assert(Signs[Pisces].flagDescription.size() == 291);
} // namespace SignTexts
