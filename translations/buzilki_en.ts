<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>game</name>
    <message>
        <source>Гонка сохранена в файл %1</source>
        <translation>Race saved to the file %1</translation>
    </message>
    <message>
        <source>Количество столбцов слишком мало!</source>
        <translation>Too few columns!</translation>
    </message>
    <message>
        <source>Количество столбцов слишком велико!</source>
        <translation>Too many columns!</translation>
    </message>
    <message>
        <source>Количество строк слишком мало!</source>
        <translation>Too few rows!</translation>
    </message>
    <message>
        <source>Количество строк слишком велико!</source>
        <translation>Too many rows!</translation>
    </message>
    <message>
        <source>Инициализация...</source>
        <translation>Starting up...</translation>
    </message>
    <message>
        <source>Бузилки</source>
        <translation>Buzilki</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>край поля</source>
        <translation>edge</translation>
    </message>
    <message>
        <source>таран</source>
        <translation>ram</translation>
    </message>
    <message>
        <source>снаряд</source>
        <translation>shell</translation>
    </message>
    <message>
        <source>ракета</source>
        <translation>rocket</translation>
    </message>
    <message>
        <source>мина</source>
        <translation>mine</translation>
    </message>
    <message>
        <source>свин</source>
        <translation>pig</translation>
    </message>
    <message>
        <source>Внимание! Забит игрок %1!</source>
        <translation>Attention! %1 has been knocked out!</translation>
    </message>
    <message>
        <source>Поздравления игроку %1</source>
        <translation>Congratulations, %1!</translation>
    </message>
    <message>
        <source>Выиграл игрок : %1</source>
        <translation>And the winner is... %1!</translation>
    </message>
    <message>
        <source>Ошибка при копировании поля в буффер обмена!<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>The board could not be copied to the clipboard!<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Выйти из Гонки?</source>
        <translation>Leave the race?</translation>
    </message>
    <message>
        <source>Надо выбрать игрока из списка!</source>
        <translation>Choose a player from the list first!</translation>
    </message>
    <message>
        <source>Ходит игрок : %1</source>
        <translation>Now moving: %1</translation>
    </message>
    <message>
        <source>Оглушительный взрыв! Игрок подбит!</source>
        <translation>A deafening blast! A player is hit!</translation>
    </message>
    <message>
        <source>БУМ!!!!     Игрок %1 получил осколочное ранение!</source>
        <translation>BOOM!!!!     %1 got a shrapnel wound!</translation>
    </message>
    <message>
        <source>Игрок подорвался на мине!</source>
        <translation>A player stepped on a mine!</translation>
    </message>
    <message>
        <source>... ранение оказалось смертельным...</source>
        <translation>... and the wound was fatal...</translation>
    </message>
    <message>
        <source>Все забили на игру...</source>
        <translation>Nobody cares about the game any more...</translation>
    </message>
    <message>
        <source>Игра окончена! Последний выживший: %1</source>
        <translation>Game over! The last survivor: %1</translation>
    </message>
    <message>
        <source>%1 крут!</source>
        <translation>%1 rocks!</translation>
    </message>
    <message>
        <source>%1 сгинул самостоятельно!</source>
        <translation>%1 perished all by himself!</translation>
    </message>
    <message>
        <source>Внимание ! Игрок %1 врезался!.</source>
        <translation>Attention! %1 has crashed!</translation>
    </message>
    <message>
        <source>%1 был заб{ы/и}т...</source>
        <translation>%1 has been (for)gotten...</translation>
    </message>
    <message>
        <source>Переход хода. Обождите...</source>
        <translation>Next turn. Please wait...</translation>
    </message>
    <message>
        <source>Свин сгинул! Игрок продолжает ход...</source>
        <translation>The pig is gone! The player moves on...</translation>
    </message>
    <message>
        <source>Последствия нашествия свина:<byte value="xd"/>
<byte value="xd"/>
Ранены: %1<byte value="xd"/>
Убиты: %2</source>
        <translation>What the pig&apos;s rampage left:<byte value="xd"/>
<byte value="xd"/>
Wounded: %1<byte value="xd"/>
Killed: %2</translation>
    </message>
    <message>
        <source>Время СВИНА вышло... Игрок продолжает ход...</source>
        <translation>The PIG&apos;s time is up... The player moves on...</translation>
    </message>
    <message numerus="yes">
        <source>Сейчас вам потребуется расставить %n игроков. Используйте для этого правую часть клавиатуры (стрелки - движение, Enter-готово). Убедитесь, что NumLock включен.</source>
        <translation>
            <numerusform>Now you are to place %n player. Use the right part of the keyboard for it (the arrows move, Enter is done). Make sure NumLock is on.</numerusform>
            <numerusform>Now you are to place %n players. Use the right part of the keyboard for it (the arrows move, Enter is done). Make sure NumLock is on.</numerusform>
        </translation>
    </message>
    <message>
        <source>Сейчас вам потребуется выбрать позицию игрока: %1</source>
        <translation>Now choose where this player starts: %1</translation>
    </message>
    <message>
        <source>Однако, за границу нельзя вылезать!</source>
        <translation>Hey, no climbing over the edge!</translation>
    </message>
    <message>
        <source>Это место уже занято игроком : %1</source>
        <translation>This place is taken already, by %1</translation>
    </message>
    <message>
        <source>Игроки расставлены.</source>
        <translation>All the players are in place.</translation>
    </message>
    <message>
        <source>Позиция игрока %1 определена.<byte value="xd"/>
<byte value="xd"/>
Сейчас надо будет выбрать позицию игрока: %2</source>
        <translation>%1&apos;s start is fixed.<byte value="xd"/>
<byte value="xd"/>
Now choose where this player starts: %2</translation>
    </message>
    <message>
        <source>Промах! Игрок продолжает ход...</source>
        <translation>Missed! The player moves on...</translation>
    </message>
    <message>
        <source>Попадание!!! Игрок продолжает ход...</source>
        <translation>A hit!!! The player moves on...</translation>
    </message>
    <message>
        <source>Уведомление.<byte value="xd"/>
В результате артобстрела был подбит игрок %1....</source>
        <translation>Notice.<byte value="xd"/>
The shelling has hit %1....</translation>
    </message>
    <message>
        <source>.... и забит!</source>
        <translation>.... and knocked out!</translation>
    </message>
    <message>
        <source>Уведомление.<byte value="xd"/>
В результате ракетно-бомбового удара был подбит игрок %1....</source>
        <translation>Notice.<byte value="xd"/>
The rocket strike has hit %1....</translation>
    </message>
    <message>
        <source>....Он не избежал смертельного чмана !</source>
        <translation>....He could not dodge the deadly whammy!</translation>
    </message>
    <message>
        <source>Вы уверены, что хотите отменить выстрел?</source>
        <translation>Are you sure you want to call off the shot?</translation>
    </message>
    <message>
        <source>Вы уверены, что хотите отменит установку мины?</source>
        <translation>Are you sure you want to call off the mine?</translation>
    </message>
    <message>
        <source>Вы уверены, что хотите отменить запуск СВИНа?</source>
        <translation>Are you sure you want to call off the PIG?</translation>
    </message>
    <message>
        <source>Вы уверены, что хотите отменить запуск ракеты?</source>
        <translation>Are you sure you want to call off the rocket?</translation>
    </message>
    <message>
        <source>Игрок передумал....и продолжает ход...</source>
        <translation>The player changed his mind....and moves on...</translation>
    </message>
    <message>
        <source>Вы уверены,  что хотите прекратить эту гонку?<byte value="xd"/>
<byte value="xd"/>
При выборе утвердительного ответа вы попадете в начальный экран настроек.</source>
        <translation>Are you sure you want to stop this race?<byte value="xd"/>
<byte value="xd"/>
If you answer yes, you go back to the set-up screen.</translation>
    </message>
    <message>
        <source>Все игроки сдохли!</source>
        <translation>All the players have croaked!</translation>
    </message>
    <message>
        <source>Вы не можете выстрелить в себя! Нажмите любую клавишу, кроме 5 (или пробела)</source>
        <translation>You cannot shoot yourself! Press any key but 5 (or Space)</translation>
    </message>
    <message>
        <source>Вы не можете нажать эту клавишу, т.к. ракета летает только по диагонали!</source>
        <translation>You cannot press that key: the rocket flies only on the diagonals!</translation>
    </message>
    <message>
        <source>Было обнаружено, что в течение минуты клавиатура была заблокирована. Сейчас игра может быть успешно продолжена.</source>
        <translation>The keyboard was found locked for a whole minute. The game can go on now.</translation>
    </message>
    <message>
        <source>Системная защита</source>
        <translation>System guard</translation>
    </message>
    <message>
        <source>Оружие недоступно, т.к. игрок уже им воспользовался</source>
        <translation>No weapons: the player has used one this turn</translation>
    </message>
    <message>
        <source>Выберите оружие с нажатием соответствующей кнопки</source>
        <translation>Choose a weapon by pressing its button</translation>
    </message>
    <message>
        <source>Игрок ходит первый раз, поэтому оружие недоступно</source>
        <translation>The player&apos;s first move: no weapons yet</translation>
    </message>
    <message>
        <source>Игрок уже выбрал оружие. Чтобы отменит выбор нажмите ESC в главном окне.</source>
        <translation>The player has chosen a weapon already. To take it back, press ESC in the main window.</translation>
    </message>
    <message>
        <source>Просмотр оружия игрока</source>
        <translation>A look at a player&apos;s weapons</translation>
    </message>
    <message>
        <source>Состояние игрока %1</source>
        <translation>Status of %1</translation>
    </message>
    <message>
        <source>Игрок стреляет из ружья!</source>
        <translation>The player fires his gun!</translation>
    </message>
    <message>
        <source>Игрок закладывает мину! Берегись!</source>
        <translation>The player lays a mine! Watch out!</translation>
    </message>
    <message>
        <source>Осторожно! Игрок выпускает Свинью!</source>
        <translation>Careful! The player lets the Pig loose!</translation>
    </message>
    <message>
        <source>Игрок запускает ракету!</source>
        <translation>The player launches a rocket!</translation>
    </message>
    <message>
        <source>%1 забивает на всех!</source>
        <translation>%1 couldn&apos;t care less about anyone!</translation>
    </message>
    <message>
        <source>%1 пошел мочить(ся)</source>
        <translation>%1 is off to whack (his own) butt</translation>
    </message>
    <message>
        <source>%1, забей свина!</source>
        <translation>%1, go stick the pig!</translation>
    </message>
    <message>
        <source>Идет %1! Берегись!</source>
        <translation>Here comes %1! Look out!</translation>
    </message>
    <message>
        <source>Куда прешь, %1?</source>
        <translation>Where d&apos;you think you&apos;re going, %1?</translation>
    </message>
    <message>
        <source>%1, передай следующему чман!</source>
        <translation>%1, pass the whammy on!</translation>
    </message>
    <message>
        <source>Осторожно! %1 бросает горшки!</source>
        <translation>Careful! %1 is throwing pots!</translation>
    </message>
    <message>
        <source>Хрымзич рядом....</source>
        <translation>The Khrymzich is near....</translation>
    </message>
    <message>
        <source>Krelvox® Бузилки™ Сшибайка</source>
        <translation>Krelvox® Buzilki™ Knockout</translation>
    </message>
    <message>
        <source>%1 канул в Лету.</source>
        <translation>%1 has sunk into oblivion.</translation>
    </message>
    <message>
        <source>%1 чистяк сгинул!</source>
        <translation>%1 vanished, clean and simple!</translation>
    </message>
    <message>
        <source>%1 чман заработал!</source>
        <translation>%1 has earned the whammy!</translation>
    </message>
    <message>
        <source>%1-неудачник.</source>
        <translation>%1 the loser.</translation>
    </message>
    <message>
        <source>%1, забить Свина!</source>
        <translation>%1, go whack the Pig!</translation>
    </message>
    <message>
        <source>%1, на кого чман точишь?</source>
        <translation>%1, who are you sharpening that whammy for?</translation>
    </message>
    <message>
        <source>%1, горшок ему на голову!</source>
        <translation>%1, a pot on his head!</translation>
    </message>
    <message>
        <source>%1, так тебе и надо!</source>
        <translation>%1, serves you right!</translation>
    </message>
    <message>
        <source>Krelvox Бузилки Сшибайка - расположение игрока: %1</source>
        <translation>Krelvox Buzilki Knockout - placing %1</translation>
    </message>
    <message>
        <source>Krelvox Вжухалки 2000 - расположение игрока: %1</source>
        <translation>Krelvox Whooshers 2000 - placing %1</translation>
    </message>
    <message>
        <source>%1 - число играющих: %2, число погибших: %3</source>
        <translation>%1 - %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <comment>players still racing, in the caption</comment>
        <translation>
            <numerusform>%n player racing</numerusform>
            <numerusform>%n players racing</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <comment>players knocked out, in the caption</comment>
        <translation>
            <numerusform>%n knocked out</numerusform>
            <numerusform>%n knocked out</numerusform>
        </translation>
    </message>
    <message>
        <source>Буфер обмена недоступен.</source>
        <translation>The clipboard is not there.</translation>
    </message>
    <message>
        <source>Рисунок не попал в буфер обмена.</source>
        <translation>The picture did not reach the clipboard.</translation>
    </message>
</context>
<context>
    <name>ui::App</name>
    <message>
        <source>Файл настроек %1 не прочитан: %2.<byte value="xd"/>
<byte value="xd"/>
Игра начинается с настройками по умолчанию. </source>
        <translation>The settings file %1 was not read: %2.<byte value="xd"/>
<byte value="xd"/>
The game starts with its default settings. </translation>
    </message>
    <message>
        <source>Настройки этого запуска сохранены не будут: игра записывает их только в обычный файл.</source>
        <translation>This run&apos;s settings will not be saved: the game writes them only to a plain file.</translation>
    </message>
    <message>
        <source>Настройки этого запуска сохранены не будут: прежний файл негде сохранить, имена от %1.bak до %1.bak9 заняты.</source>
        <translation>This run&apos;s settings will not be saved: there is nowhere to keep the old file, the names %1.bak to %1.bak9 are all taken.</translation>
    </message>
    <message>
        <source>При выходе настройки этого запуска будут записаны в новый файл %1, а прежний файл останется рядом под именем %2.</source>
        <translation>On exit this run&apos;s settings will go to a new file %1, and the old file will stay beside it as %2.</translation>
    </message>
    <message>
        <source>Файл %1 уже есть. Заменить его?</source>
        <translation>The file %1 is there already. Replace it?</translation>
    </message>
    <message>
        <source>Прервать текущую гонку, чтобы загрузить сохраненную?</source>
        <translation>Stop the race in progress to load a saved one?</translation>
    </message>
    <message>
        <source>Вы уверены, что хотите выйти из игры Жмякалки 2000 Бузилки?</source>
        <translation>Are you sure you want to quit Squishers 2000 Buzilki?</translation>
    </message>
</context>
<context>
    <name>ui::BoardWindow</name>
    <message>
        <source>&amp;Гонка</source>
        <translation>&amp;Race</translation>
    </message>
    <message>
        <source>Сохранить гонку...</source>
        <translation>Save race...</translation>
    </message>
    <message>
        <source>Загрузить гонку...</source>
        <translation>Load race...</translation>
    </message>
    <message>
        <source>Просмотреть запись...</source>
        <translation>Watch a replay...</translation>
    </message>
    <message>
        <source>З&amp;акрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Сервис</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Очистить следы</source>
        <translation>Clear the trails</translation>
    </message>
    <message>
        <source>Скопировать поле в буффер</source>
        <translation>Copy the board to the clipboard</translation>
    </message>
    <message>
        <source>Выбрать оружие</source>
        <translation>Choose a weapon</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Содержание</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Бузилки Сшибайка</source>
        <translation>Buzilki Knockout</translation>
    </message>
    <message>
        <source>Информация о текущей игре:</source>
        <translation>This race:</translation>
    </message>
    <message>
        <source>Текущий игрок:</source>
        <translation>Current player:</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>За этого игрока играет компьютер</source>
        <translation>The computer plays this player</translation>
    </message>
    <message>
        <source>Количество жизней:</source>
        <translation>Lives:</translation>
    </message>
    <message>
        <source>Игроки</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Свойства игрока</source>
        <translation>Player info</translation>
    </message>
    <message>
        <source>Оружие игрока CTRL+W</source>
        <translation>Weapons CTRL+W</translation>
    </message>
</context>
<context>
    <name>ui::Box</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ui::SaveLoadWindow</name>
    <message>
        <source>Гонки Бузилок (*%1)</source>
        <translation>Buzilki races (*%1)</translation>
    </message>
    <message>
        <source>Имя файла, в который будет сохранена гонка:</source>
        <translation>Name of the file to save the race to:</translation>
    </message>
    <message>
        <source>Имя файла, из которого будет загружена гонка:</source>
        <translation>Name of the file to load the race from:</translation>
    </message>
    <message>
        <source>Имя файла</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Обзор...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сохранить игру</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Загрузить игру</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
</context>
<context>
    <name>ui::WeaponWindow</name>
    <message>
        <source>Бузилки: Weapon Manager</source>
        <translation>Buzilki: Weapon Manager</translation>
    </message>
    <message>
        <source>Сейчас вы находитесь в режиме выбора оружия. Чтобы закрыть это окно, нажмите ESC</source>
        <translation>You are choosing a weapon now. To close this window, press ESC</translation>
    </message>
    <message>
        <source>Состояние игрока </source>
        <translation>Status of </translation>
    </message>
    <message>
        <source>Количество жизней:</source>
        <translation>Lives:</translation>
    </message>
    <message>
        <source>Количество снарядов для ружья:</source>
        <translation>Shells for the gun:</translation>
    </message>
    <message>
        <source>Количество мин:</source>
        <translation>Mines:</translation>
    </message>
    <message>
        <source>Количество свинов:</source>
        <translation>Pigs:</translation>
    </message>
    <message>
        <source>Количество ракет:</source>
        <translation>Rockets:</translation>
    </message>
    <message>
        <source>Выбор оружия</source>
        <translation>Weapons</translation>
    </message>
    <message>
        <source>Выстрелить из ружья</source>
        <translation>Fire the gun</translation>
    </message>
    <message>
        <source>Запуск Боевого Свина</source>
        <translation>Launch the Battle Pig</translation>
    </message>
    <message>
        <source>Заложить мину</source>
        <translation>Lay a mine</translation>
    </message>
    <message>
        <source>Видна только последняя мина</source>
        <translation>Only the mine laid last can be seen</translation>
    </message>
    <message>
        <source>Запуск ракеты</source>
        <translation>Launch a rocket</translation>
    </message>
    <message>
        <source>Чтобы отменить действие, нажмите ESC в главном окне.</source>
        <translation>To take it back, press ESC in the main window.</translation>
    </message>
    <message>
        <source>Закрыть &amp;ESC</source>
        <translation>Close &amp;ESC</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Информация</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Это окно содержит информацию о текущем состоянии игрока. Вы можете выбрать оружие для дальнейшего его использования. Чтобы получить дополнительную информацию об оружии откройте справку.</source>
        <translation>This window shows the player&apos;s state as it is now. You can choose a weapon here to use it next. For more about the weapons, open the help.</translation>
    </message>
</context>
</TS>
