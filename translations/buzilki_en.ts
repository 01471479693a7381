<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>files</name>
    <message>
        <source>Переполнение</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>жизней</source>
        <translation>lives</translation>
    </message>
    <message>
        <source>выстрелов ружья</source>
        <translation>gun shots</translation>
    </message>
    <message>
        <source>мин</source>
        <translation>mines</translation>
    </message>
    <message>
        <source>Боевых Свинов</source>
        <translation>Battle Pigs</translation>
    </message>
    <message>
        <source>ракет</source>
        <translation>rockets</translation>
    </message>
    <message>
        <source>значение %1=%2 не помещается в %3-битное целое (%4)</source>
        <translation>the value %1=%2 does not fit in a %3-bit integer (%4)</translation>
    </message>
    <message>
        <source>это не текст в кодировке Windows-1251: в строке %1 стоит байт 0x%2</source>
        <translation>this is no text in the Windows-1251 encoding: line %1 holds the byte 0x%2</translation>
    </message>
    <message>
        <source>у мины есть %1, но нет %2</source>
        <translation>a mine has %1 but no %2</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>в файле нет раздела [Save]</source>
        <translation>the file has no [Save] section</translation>
    </message>
    <message>
        <source>в разделе [Save] нет ключа NUM</source>
        <translation>the [Save] section has no NUM key</translation>
    </message>
    <message>
        <source> (строки файла разделены знаком LF, а нужно CR LF)</source>
        <translation> (the file&apos;s lines end in LF where CR LF is wanted)</translation>
    </message>
    <message>
        <source>имя игрока %1 (ключ %2) содержит управляющий знак</source>
        <translation>the name of player %1 (key %2) holds a control character</translation>
    </message>
    <message>
        <source>не больше %1</source>
        <translation>at most %1</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>значение %1=%2 невозможно: %3 у %4 бывает %5</source>
        <translation>the value %1=%2 is impossible: %4 has %5 %3</translation>
    </message>
    <message>
        <source>живого игрока</source>
        <translation>a living player</translation>
    </message>
    <message>
        <source>игрока</source>
        <translation>a player</translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not a plain file</translation>
    </message>
    <message>
        <source>файл больше %1 байт, сохранённая гонка не бывает такой большой</source>
        <translation>the file is larger than %1 bytes, and a saved race never is</translation>
    </message>
    <message>
        <source>файл не читается (%1)</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
    <message>
        <source>Не удалось загрузить гонку из файла %1: %2.</source>
        <translation>Could not load a race from the file %1: %2.</translation>
    </message>
    <message>
        <source>Не удалось сохранить гонку в файл %1: %2</source>
        <translation>Could not save the race to the file %1: %2</translation>
    </message>
    <message>
        <source>в гонке должно быть от 2 до 8 игроков, а не %1</source>
        <translation>a race has 2 to 8 players, not %1</translation>
    </message>
    <message>
        <source>имя игрока %1 содержит знаки, которые нельзя записать в файл</source>
        <translation>the name of player %1 holds characters that cannot be written to the file</translation>
    </message>
    <message>
        <source>текст нельзя записать в кодировке Windows-1251</source>
        <translation>the text cannot be written in the Windows-1251 encoding</translation>
    </message>
    <message>
        <source>не удалось создать файл</source>
        <translation>the file could not be created</translation>
    </message>
    <message>
        <source>на диске не хватает места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>не удалось заменить прежний файл</source>
        <translation>the old file could not be replaced</translation>
    </message>
    <message>
        <source>нет доступа</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>прежнее содержимое сохранено</source>
        <translation>the old contents are kept</translation>
    </message>
    <message>
        <source>прежнее содержимое цело, но в конце файла могли остаться лишние пустые строки</source>
        <translation>the old contents are whole, but blank lines may be left at the end of the file</translation>
    </message>
    <message>
        <source>записанный файл не совпал с тем, что записывалось</source>
        <translation>the file written is not what was written to it</translation>
    </message>
    <message>
        <source>прежнее содержимое восстановлено</source>
        <translation>the old contents are restored</translation>
    </message>
    <message>
        <source>прежнее содержимое восстановить не удалось, файл может быть повреждён</source>
        <translation>the old contents could not be restored, the file may be damaged</translation>
    </message>
    <message>
        <source>в папке нельзя создать временный файл (%1), а сам файл не открывается для записи (%2); прежний файл не изменён</source>
        <translation>no temporary file can be made in the folder (%1), and the file itself does not open for writing (%2); the old file is unchanged</translation>
    </message>
    <message>
        <source>не задано имя файла</source>
        <translation>no file name was given</translation>
    </message>
    <message>
        <source>на месте файла находится папка</source>
        <translation>a folder stands where the file should be</translation>
    </message>
    <message>
        <source>это не обычный файл, а устройство, канал или ссылка на них; записывать в него игра не будет</source>
        <translation>this is not a plain file but a device, a pipe or a link to one; the game will not write to it</translation>
    </message>
    <message>
        <source>Ошибка при чтении данных. <byte value="xd"/>
<byte value="xd"/>
Описание ошибки: %1</source>
        <translation>Error reading the data. <byte value="xd"/>
<byte value="xd"/>
What went wrong: %1</translation>
    </message>
    <message>
        <source>это не обычный файл, а устройство, канал или ссылка на них</source>
        <translation>this is not a plain file but a device, a pipe or a link to one</translation>
    </message>
    <message>
        <source>файл больше %1 байт, файл настроек не бывает таким большим</source>
        <translation>the file is larger than %1 bytes, and a settings file never is</translation>
    </message>
    <message>
        <source>в файле нет раздела [settings]</source>
        <translation>the file has no [settings] section</translation>
    </message>
    <message>
        <source>Недостаточно памяти</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Не удалось сохранить настройки в файл %1: %2</source>
        <translation>Could not save the settings to the file %1: %2</translation>
    </message>
    <message>
        <source>прежний файл, который не удалось прочитать при запуске, не удалось сохранить рядом под другим именем (%1); он не изменён</source>
        <translation>the old file, which could not be read at start-up, could not be kept beside it under another name (%1); it is unchanged</translation>
    </message>
    <message>
        <source>все имена от %1.bak до %1.bak9 заняты</source>
        <translation>the names %1.bak to %1.bak9 are all taken</translation>
    </message>
    <message>
        <source>в папке нельзя создать временный файл (%1), поэтому файл записывался на месте</source>
        <translation>no temporary file can be made in the folder (%1), so the file was written in place</translation>
    </message>
    <message>
        <source>%1, но прежнее содержимое не прочиталось (%2); файл не изменён</source>
        <translation>%1, but the old contents could not be read (%2); the file is unchanged</translation>
    </message>
    <message>
        <source>%1; %2, и %3</source>
        <translation>%1; %2, and %3</translation>
    </message>
    <message>
        <source>%1; прежний файл сохранён под именем %2</source>
        <translation>%1; the old file is kept as %2</translation>
    </message>
</context>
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
        <translation>board edge</translation>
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
        <translation>Now choose where %1 starts.</translation>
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
Now choose where %2 starts.</translation>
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
        <translation>%1 couldn&apos;t care less!</translation>
    </message>
    <message>
        <source>%1 пошел мочить(ся)</source>
        <translation>%1 is off to kill (time)</translation>
    </message>
    <message>
        <source>%1, забей свина!</source>
        <translation>%1, go stick the pig!</translation>
    </message>
    <message>
        <source>Идет %1! Берегись!</source>
        <translation>Here comes %1! Duck!</translation>
    </message>
    <message>
        <source>Куда прешь, %1?</source>
        <translation>Going somewhere, %1?</translation>
    </message>
    <message>
        <source>%1, передай следующему чман!</source>
        <translation>%1, pass the whammy on!</translation>
    </message>
    <message>
        <source>Осторожно! %1 бросает горшки!</source>
        <translation>Look out! %1 throws pots!</translation>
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
        <translation>The clipboard is not available.</translation>
    </message>
    <message>
        <source>Рисунок не попал в буфер обмена.</source>
        <translation>The picture did not reach the clipboard.</translation>
    </message>
    <message>
        <source>Игрок %1 отключился.</source>
        <translation>%1 has lost the connection.</translation>
    </message>
    <message>
        <source>За игрока %1 играет компьютер.</source>
        <translation>The computer plays for %1.</translation>
    </message>
    <message>
        <source>Игрок %1 вернулся.</source>
        <translation>%1 is back.</translation>
    </message>
</context>
<context>
    <name>net</name>
    <message>
        <source>Нужно имя игрока.</source>
        <translation>A player name is needed.</translation>
    </message>
    <message>
        <source>Имя «%1» не подходит: не больше 20 букв, без особых знаков.</source>
        <translation>The name “%1” will not do: at most 20 letters, no special characters.</translation>
    </message>
    <message>
        <source>Сообщение не прочитано.</source>
        <translation>The message could not be read.</translation>
    </message>
    <message>
        <source>Гонка уже закончилась.</source>
        <translation>The race is over already.</translation>
    </message>
    <message>
        <source>Слишком много сообщений: больше 50 в секунду.</source>
        <translation>Too many messages: more than 50 a second.</translation>
    </message>
    <message>
        <source>Сначала нужно назвать код гонки и своё имя.</source>
        <translation>Give the race code and your name first.</translation>
    </message>
    <message>
        <source>Такие сообщения посылает только ведущий.</source>
        <translation>Only the host sends such messages.</translation>
    </message>
    <message>
        <source>Игрок уже представился.</source>
        <translation>The player has introduced himself already.</translation>
    </message>
    <message>
        <source>У ведущего другая версия сетевой игры (%1, у вас %2).</source>
        <translation>The host has another version of the network game (%1, yours is %2).</translation>
    </message>
    <message>
        <source>Слишком много попыток с неверным кодом. Попробуйте через минуту.</source>
        <translation>Too many tries with a wrong code. Try again in a minute.</translation>
    </message>
    <message>
        <source>Неверный код гонки.</source>
        <translation>Wrong race code.</translation>
    </message>
    <message>
        <source>Гонка уже идёт: в ней нет игрока %1.</source>
        <translation>The race is on already, and %1 is not in it.</translation>
    </message>
    <message>
        <source>Имя %1 уже занято.</source>
        <translation>The name %1 is taken already.</translation>
    </message>
    <message>
        <source>Свободных мест в гонке нет.</source>
        <translation>The race has no free seats.</translation>
    </message>
    <message>
        <source>Ввод не за своё место.</source>
        <translation>Input for a seat that is not yours.</translation>
    </message>
</context>
<context>
    <name>package</name>
    <message>
        <source>Бузилки</source>
        <translation>Buzilki</translation>
    </message>
    <message>
        <source>Гонки по клеточкам</source>
        <translation>Grid racing game</translation>
    </message>
    <message>
        <source>Гонки по клеточкам для 2–8 игроков за одной клавиатурой: базука, мины, ракеты и боевой свин</source>
        <translation>Hot-seat racing on a grid for 2 to 8 players, with bazookas, mines, rockets and a battle pig</translation>
    </message>
    <message>
        <source>гонки;сшибайка;клеточки;бузилки;</source>
        <translation>race;racing;grid;hot-seat;buzilki;</translation>
    </message>
    <message>
        <source>Гонки по клеточкам для 2–8 игроков за одной клавиатурой</source>
        <translation>Hot-seat racing on a grid for 2 to 8 players</translation>
    </message>
    <message>
        <source>гонки</source>
        <translation>race</translation>
    </message>
    <message>
        <source>клеточки</source>
        <translation>grid</translation>
    </message>
    <message>
        <source>Бузилки — гонки по клеточкам для 2–8 игроков за одной клавиатурой и одним окном. Поле — сетка узлов, каждый игрок — точка со скоростью: в свой ход игрок нажимает клавишу цифровой клавиатуры, она меняет его скорость на одну клетку в своём направлении, и игрок перемещается на новую скорость.</source>
        <translation>Buzilki is a racing game for 2 to 8 players who share one keyboard and one window. The board is a grid of nodes and every player is a point with a velocity: on his turn a player presses a key of the numeric keypad, which changes his velocity by one cell in the key&apos;s direction, and moves by the new velocity.</translation>
    </message>
    <message>
        <source>Кто вылетел за поле, выбывает; кто попал на другого игрока, выбивает его. Побеждает последний оставшийся. В гонке есть базука, мины, ракеты и боевой свин, по желанию включается магнитное поле. Интерфейс на русском и английском языках.</source>
        <translation>Whoever leaves the board is out, whoever lands on another player knocks him out, and the last player alive wins. Bazookas, mines, rockets and a battle pig join the race, and a magnetic field can be switched on. The game speaks Russian and English.</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>Не удалось открыть запись гонки %1: %2.</source>
        <translation>Could not open the race log %1: %2.</translation>
    </message>
    <message>
        <source>Не удалось записать запись гонки в файл %1: %2</source>
        <translation>Could not write the race log to the file %1: %2</translation>
    </message>
    <message>
        <source>событие %1 эта версия игры не принимает: запись сделана другой версией или испорчена</source>
        <translation>this version of the game does not take event %1: the log was made by another version or is damaged</translation>
    </message>
    <message>
        <source>по правилам этой версии игры гонка кончилась бы иначе, чем записано</source>
        <translation>by this version&apos;s rules the race would end otherwise than the log says</translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not a plain file</translation>
    </message>
    <message>
        <source>файл больше %1 байт</source>
        <translation>the file is larger than %1 bytes</translation>
    </message>
    <message>
        <source>файл не читается (%1)</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
    <message>
        <source>кавычка посреди слова</source>
        <translation>a quote inside a word</translation>
    </message>
    <message>
        <source>неверная последовательность \x в тексте</source>
        <translation>a wrong \x sequence in a text</translation>
    </message>
    <message>
        <source>неизвестная последовательность в тексте</source>
        <translation>an unknown sequence in a text</translation>
    </message>
    <message>
        <source>текст без закрывающей кавычки</source>
        <translation>a text without its closing quote</translation>
    </message>
    <message>
        <source>после кавычки нет пробела</source>
        <translation>no space after a quote</translation>
    </message>
    <message>
        <source>слишком длинный текст</source>
        <translation>a text too long</translation>
    </message>
    <message>
        <source>не число: %1</source>
        <translation>not a number: %1</translation>
    </message>
    <message>
        <source>%1 вне допустимых пределов (%2..%3)</source>
        <translation>%1 out of bounds (%2..%3)</translation>
    </message>
    <message>
        <source>нужна пара чисел x,y: %1</source>
        <translation>a pair of numbers x,y is wanted: %1</translation>
    </message>
    <message>
        <source>неизвестное значение: %1 %2</source>
        <translation>an unknown value: %1 %2</translation>
    </message>
    <message>
        <source>ожидалось ключ=значение: %1</source>
        <translation>key=value was expected: %1</translation>
    </message>
    <message>
        <source>ключ повторяется: %1</source>
        <translation>a key given twice: %1</translation>
    </message>
    <message>
        <source>нет ключа %1</source>
        <translation>no key %1</translation>
    </message>
    <message>
        <source>лишний ключ в строке</source>
        <translation>a key too many in the line</translation>
    </message>
    <message>
        <source>неверное число слов в строке</source>
        <translation>a wrong number of words in the line</translation>
    </message>
    <message>
        <source>имя игрока не в кодировке UTF-8</source>
        <translation>a player name not in UTF-8</translation>
    </message>
    <message>
        <source>имя игрока, которое не вписать в поле имени</source>
        <translation>a player name that no name box would take</translation>
    </message>
    <message>
        <source>пустая строка</source>
        <translation>an empty line</translation>
    </message>
    <message>
        <source>код клавиши</source>
        <translation>key code</translation>
    </message>
    <message>
        <source>кто нажал клавишу: %1</source>
        <translation>who pressed the key: %1</translation>
    </message>
    <message>
        <source>узел</source>
        <translation>node</translation>
    </message>
    <message>
        <source>неизвестный таймер %1</source>
        <translation>an unknown timer %1</translation>
    </message>
    <message>
        <source>номер окна</source>
        <translation>box number</translation>
    </message>
    <message>
        <source>ответ</source>
        <translation>answer</translation>
    </message>
    <message>
        <source>оружие</source>
        <translation>weapon</translation>
    </message>
    <message>
        <source>неверный выбор оружия</source>
        <translation>a wrong choice of weapon</translation>
    </message>
    <message>
        <source>строка списка</source>
        <translation>roster row</translation>
    </message>
    <message>
        <source>команда</source>
        <translation>command</translation>
    </message>
    <message>
        <source>причина ошибки у команды, которая не копирует</source>
        <translation>a failure reason for a command that does not copy</translation>
    </message>
    <message>
        <source>неизвестное событие %1</source>
        <translation>an unknown event %1</translation>
    </message>
    <message>
        <source>запись обрывается: нет %1</source>
        <translation>the log breaks off: no %1</translation>
    </message>
    <message>
        <source>слишком длинная строка</source>
        <translation>a line too long</translation>
    </message>
    <message>
        <source>двоичные данные</source>
        <translation>binary data</translation>
    </message>
    <message>
        <source>ожидалась строка %1</source>
        <translation>a line %1 was expected</translation>
    </message>
    <message>
        <source>заголовка</source>
        <translation>header</translation>
    </message>
    <message>
        <source>это не запись гонки</source>
        <translation>this is no race log</translation>
    </message>
    <message>
        <source>запись другой версии игры (%1), эта версия читает версию %2</source>
        <translation>a log of another version of the game (%1), this version reads version %2</translation>
    </message>
    <message>
        <source>последний столбец</source>
        <translation>last column</translation>
    </message>
    <message>
        <source>последняя строка</source>
        <translation>last row</translation>
    </message>
    <message>
        <source>уровень</source>
        <translation>level</translation>
    </message>
    <message>
        <source>игроков</source>
        <translation>players</translation>
    </message>
    <message>
        <source>больше восьми игроков</source>
        <translation>more than eight players</translation>
    </message>
    <message>
        <source>нет имени игрока</source>
        <translation>no player name</translation>
    </message>
    <message>
        <source>игрок не на поле</source>
        <translation>a player off the board</translation>
    </message>
    <message>
        <source>меньше двух игроков</source>
        <translation>fewer than two players</translation>
    </message>
    <message>
        <source>игрок без места в расставленной гонке</source>
        <translation>a player without a place in a race already placed</translation>
    </message>
    <message>
        <source>событий</source>
        <translation>events</translation>
    </message>
    <message>
        <source>неверная сумма состояния в конце</source>
        <translation>a wrong state&apos;s sum at the end</translation>
    </message>
    <message>
        <source>лишние строки после конца</source>
        <translation>lines left over after the end</translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Не удалось загрузить гонку из файла %1: в ней не осталось живых игроков.</source>
        <translation>Could not load a race from the file %1: nobody is left alive in it.</translation>
    </message>
    <message>
        <source>темп</source>
        <translation>pace</translation>
    </message>
    <message>
        <source>игрок</source>
        <translation>player</translation>
    </message>
    <message>
        <source>присутствие</source>
        <translation>presence</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
    <message>
        <source>Редакция %1. Билд %2</source>
        <translation>Edition %1. Build %2</translation>
    </message>
    <message>
        <source>Спасибо всем, кто играл и ругался!</source>
        <translation>Thanks to everybody who played and grumbled!</translation>
    </message>
    <message>
        <source>О программе %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Krelvox® Бузилки®2000 Сшибайка. Classic</source>
        <translation>Krelvox® Buzilki®2000 Knockout. Classic</translation>
    </message>
    <message>
        <source>Идея, код и картинки: команда Krelvox</source>
        <translation>Idea, code and pictures: the Krelvox team</translation>
    </message>
    <message>
        <source>Выпуск: </source>
        <translation>Released: </translation>
    </message>
    <message>
        <source>Крелвокс® Бузилки 2000 Сшибайка.     Играйте и наслаждайтесь!</source>
        <translation>Krelvox® Buzilki 2000 Knockout.     Play and enjoy!</translation>
    </message>
    <message>
        <source>Сделано на C++20 и Qt 6</source>
        <translation>Made with C++20 and Qt 6</translation>
    </message>
    <message>
        <source>Нашли ошибку или что-то работает не так? Напишите нам на krelvox@example.org, и мы постараемся помочь.</source>
        <translation>Found a bug, or does something not work as it should? Write to us at krelvox@example.org, and we will try to help.</translation>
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
    <message>
        <source>Сообщения гонки:</source>
        <translation>Race messages:</translation>
    </message>
    <message>
        <source>Сообщения гонки</source>
        <translation>Race messages</translation>
    </message>
    <message>
        <source>Круг %1: %2</source>
        <translation>Round %1: %2</translation>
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
    <name>ui::FieldDialog</name>
    <message>
        <source>Дополнительные параметры магнитного поля Бузилок 2000</source>
        <translation>More settings of the Buzilki 2000 magnetic field</translation>
    </message>
    <message>
        <source>Настройка параметров Магнитного поля.</source>
        <translation>Settings of the magnetic field.</translation>
    </message>
    <message>
        <source>Размеры</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Малое (стандартное)</source>
        <translation>Small (standard)</translation>
    </message>
    <message>
        <source>Большое (рекомендуется для больших полей)</source>
        <translation>Large (recommended for large boards)</translation>
    </message>
    <message>
        <source>Ориентация</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Горизонтальное (горизонтальный единичный вектор)</source>
        <translation>Horizontal (a horizontal unit vector)</translation>
    </message>
    <message>
        <source>Вертикальное (вертикальный единичный вектор)</source>
        <translation>Vertical (a vertical unit vector)</translation>
    </message>
    <message>
        <source>Внешний вид</source>
        <translation>Look</translation>
    </message>
    <message>
        <source>Только рамка</source>
        <translation>Frame only</translation>
    </message>
    <message>
        <source>Рамка с линиями, соответствующими направлению прибавляемого единичного вектора</source>
        <translation>A frame with lines along the unit vector that the field adds</translation>
    </message>
    <message>
        <source>Включить бета-версию технологии реального времени (для Свина)</source>
        <translation>Turn on the beta of the real-time technology (for the Pig)</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ui::HelpText</name>
    <message>
        <source>Общие положения<byte value="xd"/>
====================<byte value="xd"/>
Игра &quot;Бузилки 2000&quot; предназначена для любителей острых ощущений.<byte value="xd"/>
Играют от 2 до 8 человек за одной клавиатурой. Возраст игроков -<byte value="xd"/>
от 5 до 125 лет.<byte value="xd"/>
Игроки ходят клавишами 1-9 цифровой клавиатуры (режим NumLock<byte value="xd"/>
должен быть включен). Каждая клавиша прибавляет к текущей скорости<byte value="xd"/>
игрока свой единичный вектор: 8 - вверх, 2 - вниз, 4 - влево,<byte value="xd"/>
6 - вправо, 7, 9, 1 и 3 - по диагоналям, 5 - скорость не меняется.<byte value="xd"/>
Пробел действует так же, как клавиша 5.<byte value="xd"/>
CTRL+W (или пункт &quot;Выбрать оружие&quot; меню &quot;Сервис&quot;) открывает окно<byte value="xd"/>
оружия и заодно показывает текущее состояние игрока.<byte value="xd"/>
ESC отменяет выбранное оружие, а если оружие не выбрано, предлагает<byte value="xd"/>
прекратить гонку и вернуться к настройкам.</source>
        <translation>General<byte value="xd"/>
====================<byte value="xd"/>
&quot;Buzilki 2000&quot; is a game for those who like a good thrill.<byte value="xd"/>
From 2 to 8 people play at one keyboard, aged from 5 to 125.<byte value="xd"/>
The players move with the keys 1-9 of the numeric keypad (NumLock<byte value="xd"/>
must be on). Every key adds its own unit vector to the player&apos;s<byte value="xd"/>
velocity: 8 - up, 2 - down, 4 - left, 6 - right, 7, 9, 1 and 3 -<byte value="xd"/>
the diagonals, 5 - the velocity stays as it is.<byte value="xd"/>
Space does what the key 5 does.<byte value="xd"/>
CTRL+W (or &quot;Choose a weapon&quot; in the &quot;Tools&quot; menu) opens the weapon<byte value="xd"/>
window, which also shows the state the player is in.<byte value="xd"/>
ESC calls off the weapon chosen; with no weapon chosen it offers to<byte value="xd"/>
stop the race and go back to the settings.</translation>
    </message>
    <message>
        <source>Цель <byte value="xd"/>
====================<byte value="xd"/>
Уничтожить всех остальных игроков, не вылетев за пределы поля и не<byte value="xd"/>
дав уничтожить себя.</source>
        <translation>Goal<byte value="xd"/>
====================<byte value="xd"/>
Wipe out all the other players without flying off the board and<byte value="xd"/>
without being wiped out yourself.</translation>
    </message>
    <message>
        <source>Правила<byte value="xd"/>
====================<byte value="xd"/>
1. Игроки ходят по очереди.<byte value="xd"/>
2. Каждый ход делается в один из узлов сетки внутри красного<byte value="xd"/>
   квадрата. Это 1,5-окрестность узла, в который игрок попал бы из<byte value="xd"/>
   предыдущей позиции с предыдущей скоростью.<byte value="xd"/>
3. Игрок, врезавшийся в забор (край поля), выбывает из игры.<byte value="xd"/>
4. Игрок, налетевший на другого игрока, выбивает его из игры.<byte value="xd"/>
5. Побеждает последний оставшийся в живых.</source>
        <translation>Rules<byte value="xd"/>
====================<byte value="xd"/>
1. The players move in turn.<byte value="xd"/>
2. Every move ends on one of the grid&apos;s nodes inside the red<byte value="xd"/>
   square: the nodes around the one the player would reach from<byte value="xd"/>
   his last position at his last velocity.<byte value="xd"/>
3. A player who crashes into the fence (the edge of the board) is<byte value="xd"/>
   out of the game.<byte value="xd"/>
4. A player who runs into another player knocks him out.<byte value="xd"/>
5. The last one left alive wins.</translation>
    </message>
    <message>
        <source>Магнитное поле<byte value="xd"/>
=============<byte value="xd"/>
Магнитное поле - это прямоугольник посреди поля. Игрок, закончивший<byte value="xd"/>
ход на любой из половин прямоугольника, получает единичный вектор в<byte value="xd"/>
сторону оси поля. На самой оси сила не действует. Вектор бывает<byte value="xd"/>
горизонтальным или вертикальным.<byte value="xd"/>
Поле включается флажком &quot;Включить магнитное поле&quot; в окне новой<byte value="xd"/>
гонки, а кнопка &quot;Дополнительно&quot; задает его размер, направление<byte value="xd"/>
вектора и внешний вид.</source>
        <translation>The magnetic field<byte value="xd"/>
==================<byte value="xd"/>
The magnetic field is a rectangle in the middle of the board. A<byte value="xd"/>
player who ends his move on either half of the rectangle gets a<byte value="xd"/>
unit vector towards the field&apos;s axis. On the axis itself there is<byte value="xd"/>
no force. The vector is horizontal or vertical.<byte value="xd"/>
The field is turned on with &quot;Magnetic field&quot; in the new-race<byte value="xd"/>
window, and the &quot;More&quot; button sets its size, the direction of its<byte value="xd"/>
vector and its look.</translation>
    </message>
    <message>
        <source>Мышь<byte value="xd"/>
====<byte value="xd"/>
Ходить можно и мышью: щелчок по одному из девяти узлов красного<byte value="xd"/>
квадрата делает то же, что клавиша этого направления (средний узел -<byte value="xd"/>
клавиша 5). Над этими узлами указатель становится рукой. С выбранным<byte value="xd"/>
оружием щелчок стреляет в сторону узла. При расстановке игроков<byte value="xd"/>
щелчок по узлу переносит туда красный кружок, Enter - готово.</source>
        <translation>The mouse<byte value="xd"/>
=========<byte value="xd"/>
You can move with the mouse too: a click on one of the nine nodes<byte value="xd"/>
of the red square does what the key of that direction does (the<byte value="xd"/>
middle node is the key 5). Over these nodes the pointer becomes a<byte value="xd"/>
hand. With a weapon chosen, a click fires towards the node. While<byte value="xd"/>
the players are placed, a click on a node moves the red disc there,<byte value="xd"/>
and Enter fixes it.</translation>
    </message>
    <message>
        <source>Сохранение гонки<byte value="xd"/>
================<byte value="xd"/>
Пока игрок думает над ходом, гонку можно сохранить в файл (меню<byte value="xd"/>
&quot;Гонка&quot;, &quot;Сохранить гонку...&quot;) и потом загрузить из окна новой<byte value="xd"/>
гонки или из меню. Сохраняются поле, игроки, их места, скорости,<byte value="xd"/>
жизни и оружие, поставленные мины, чей ход, настройки гонки и<byte value="xd"/>
магнитное поле. Следы на поле не сохраняются: после загрузки видны<byte value="xd"/>
сетка, поле, игроки и их мины.</source>
        <translation>Saving a race<byte value="xd"/>
=============<byte value="xd"/>
While a player thinks over his move, the race can be saved to a<byte value="xd"/>
file (&quot;Save race...&quot; in the &quot;Race&quot; menu) and loaded again later from<byte value="xd"/>
the new-race window or from the menu. What is saved: the board, the<byte value="xd"/>
players with their places, velocities, lives and weapons, the mines<byte value="xd"/>
laid, whose turn it is, the race&apos;s settings and the magnetic field.<byte value="xd"/>
The trails on the board are not saved: after loading you see the<byte value="xd"/>
grid, the field, the players and their mines.</translation>
    </message>
    <message>
        <source>Оружие<byte value="xd"/>
=======<byte value="xd"/>
Оружия четыре вида: базука, мины, боевой свин &quot;Свин&quot; и ракеты.<byte value="xd"/>
CTRL+W показывает статистику игрока: жизни и запас оружия. Оружие<byte value="xd"/>
можно выбрать со второго хода, не больше одного раза за ход.<byte value="xd"/>
Чтобы выстрелить из базуки, нажмите в окне оружия ее кнопку<byte value="xd"/>
&quot;Выстрелить из ружья&quot;. Появится красный квадрат, как при выборе<byte value="xd"/>
хода, и клавишей цифровой клавиатуры выбирается одно из 8<byte value="xd"/>
направлений выстрела.<byte value="xd"/>
Мина ставится так же, но только внутри красного квадрата или на его<byte value="xd"/>
границе (клавиша 5 - прямо под себя). Мина действует на весь квадрат<byte value="xd"/>
вокруг себя.<byte value="xd"/>
После выстрела игрок продолжает свой ход.</source>
        <translation>Weapons<byte value="xd"/>
=======<byte value="xd"/>
There are four kinds of weapon: the bazooka, mines, the battle pig<byte value="xd"/>
(the &quot;Pig&quot;) and rockets.<byte value="xd"/>
CTRL+W shows the player&apos;s figures: his lives and weapons. A weapon<byte value="xd"/>
can be chosen from the second move on, at most once a turn.<byte value="xd"/>
To fire the bazooka, press its button &quot;Fire the gun&quot; in the weapon<byte value="xd"/>
window. A red square comes up, as when you choose a move, and a<byte value="xd"/>
key of the numeric keypad chooses one of the 8 directions of the<byte value="xd"/>
shot.<byte value="xd"/>
A mine is laid the same way, but only inside the red square or on<byte value="xd"/>
its edge (the key 5 - right under yourself). A mine works on the<byte value="xd"/>
whole square around it.<byte value="xd"/>
After a shot the player goes on with his move.</translation>
    </message>
    <message>
        <source>КРАТКАЯ  ХАРАКТЕРИСТИКА  ВООРУЖЕНИЯ<byte value="xd"/>
==========================================</source>
        <translation>THE  WEAPONS  IN  SHORT<byte value="xd"/>
=======================</translation>
    </message>
    <message>
        <source>Базука<byte value="xd"/>
------------<byte value="xd"/>
Отнимает жизней: 1<byte value="xd"/>
Дальность выстрела: 15 клеток<byte value="xd"/>
Снаряд летит по прямой в одном из 8 направлений (клавиши 1-4, 6-9)<byte value="xd"/>
и попадает в первого живого игрока на своем пути.</source>
        <translation>Bazooka<byte value="xd"/>
------------<byte value="xd"/>
Lives taken: 1<byte value="xd"/>
Range: 15 cells<byte value="xd"/>
The shell flies straight in one of 8 directions (keys 1-4, 6-9)<byte value="xd"/>
and hits the first living player on its way.</translation>
    </message>
    <message>
        <source>Мина (бомба)<byte value="xd"/>
------------------<byte value="xd"/>
Отнимает жизней: 5<byte value="xd"/>
Ставится на соседний узел (клавиша 5 - на свой). Взрывается, как<byte value="xd"/>
только в конце хода кто-нибудь окажется на ней или рядом с ней, и<byte value="xd"/>
достается всем, кто стоит рядом, даже хозяину.</source>
        <translation>Mine (bomb)<byte value="xd"/>
------------------<byte value="xd"/>
Lives taken: 5<byte value="xd"/>
Laid on a neighbouring node (the key 5 - on your own). It goes off<byte value="xd"/>
as soon as somebody ends a move on it or next to it, and hits<byte value="xd"/>
everybody who stands next to it, its owner too.</translation>
    </message>
    <message>
        <source>Ракета<byte value="xd"/>
----------------<byte value="xd"/>
Отнимает жизней: 2<byte value="xd"/>
Запускается только по диагоналям (клавиши 1, 3, 7, 9) и летит до<byte value="xd"/>
18 клеток. Взрывается, как только рядом окажется другой игрок, и<byte value="xd"/>
задевает всех, кто стоит вокруг, кроме самого стрелка.</source>
        <translation>Rocket<byte value="xd"/>
----------------<byte value="xd"/>
Lives taken: 2<byte value="xd"/>
Fired only on the diagonals (keys 1, 3, 7, 9), it flies up to 18<byte value="xd"/>
cells. It explodes as soon as another player is next to it, and<byte value="xd"/>
hits everybody around it except the one who fired it.</translation>
    </message>
    <message>
        <source>Настройки<byte value="xd"/>
====================<byte value="xd"/>
Количество игроков выбирается переключателями, имена вписываются в<byte value="xd"/>
поля #1-#8. Если имя не вписано, игрок получит имя &quot;Игрок&quot; с номером.<byte value="xd"/>
Размер поля (количество строк и столбцов) вводится в клетках.<byte value="xd"/>
Флажок &quot;Поле на весь экран&quot; делает поле таким большим, как позволяет<byte value="xd"/>
экран, и введенные размеры тогда не учитываются.<byte value="xd"/>
Остальные флажки включают прикольные выражения, расстановку игроков<byte value="xd"/>
вручную, систему наведения (тот самый красный квадрат), звук для<byte value="xd"/>
победителя, дополнительные сообщения и магнитное поле.<byte value="xd"/>
Флажки &quot;Компьютер&quot; #1-#8 отдают место игрока компьютеру: он сам<byte value="xd"/>
думает, выбирает оружие и ходит. Можно играть одному против<byte value="xd"/>
компьютеров или смотреть, как играют одни компьютеры. Сообщение о<byte value="xd"/>
ходе компьютера, которое касается только компьютеров, закрывается<byte value="xd"/>
само через две секунды; когда живых людей в гонке нет, сами<byte value="xd"/>
закрываются все сообщения, а ESC по-прежнему прекращает гонку.<byte value="xd"/>
&quot;Масштаб поля&quot; рисует узлы в полтора или в два раза дальше друг от<byte value="xd"/>
друга: поле крупнее, но клеток на экране помещается меньше.<byte value="xd"/>
&quot;Темп игры&quot; - классический или быстрый (смотрите ниже).<byte value="xd"/>
Все, что показывает окно новой гонки, вместе с настройками<byte value="xd"/>
магнитного поля, запоминается до следующего запуска игры.<byte value="xd"/>
Кнопка &quot;Новая гонка!&quot; (или Enter) запускает гонку.</source>
        <translation>Settings<byte value="xd"/>
====================<byte value="xd"/>
Choose how many play with the option buttons and type the names in<byte value="xd"/>
the boxes #1-#8. A player whose box is left empty is called &quot;Игрок&quot;<byte value="xd"/>
(Russian for &quot;Player&quot;) with his number.<byte value="xd"/>
The size of the board (rows and columns) is typed in cells.<byte value="xd"/>
&quot;Full-screen board&quot; makes the board as large as the screen allows,<byte value="xd"/>
and the sizes typed are then not used.<byte value="xd"/>
The other boxes turn on the funny phrases, placing the players by<byte value="xd"/>
hand, the guidance system (that very red square), the sound for<byte value="xd"/>
the winner, the extra messages and the magnetic field.<byte value="xd"/>
The &quot;Computer&quot; boxes #1-#8 give a player&apos;s seat to the computer: it<byte value="xd"/>
thinks, chooses its weapons and moves by itself. Play alone against<byte value="xd"/>
computers, or watch computers play on their own. A message about a<byte value="xd"/>
computer&apos;s move that concerns only computers closes by itself after<byte value="xd"/>
two seconds; while no person is left alive in a race all messages<byte value="xd"/>
close by themselves, and ESC still stops the race.<byte value="xd"/>
&quot;Board scale&quot; draws the nodes one and a half or two times as far<byte value="xd"/>
apart: the board is larger, but fewer cells fit on the screen.<byte value="xd"/>
&quot;Pace&quot; is classic or quick (see below).<byte value="xd"/>
Everything the new-race window shows, the magnetic field&apos;s settings<byte value="xd"/>
too, is remembered until the game is started again.<byte value="xd"/>
The &quot;New race!&quot; button (or Enter) starts the race.</translation>
    </message>
    <message>
        <source>Темп игры<byte value="xd"/>
=========<byte value="xd"/>
&quot;Классический&quot; - игра, как она была всегда: после каждого хода<byte value="xd"/>
секунду ждем перехода хода, а о каждом попадании и выбывании<byte value="xd"/>
сообщает окно, которое ждет OK.<byte value="xd"/>
&quot;Быстрый&quot; - пауза между ходами и взрыв длятся 0,3 секунды,<byte value="xd"/>
снаряды, ракеты и свин летают вдвое быстрее, компьютер делает<byte value="xd"/>
действие за четверть секунды. Сообщения о попаданиях, выбываниях,<byte value="xd"/>
промахах и победителе не ждут OK: они появляются в строке<byte value="xd"/>
состояния и в списке &quot;Сообщения гонки&quot; под кнопкой оружия, с<byte value="xd"/>
номером круга, новые внизу. Вопросы (ESC, выход из гонки) и отказы<byte value="xd"/>
(нельзя выстрелить в себя, ракета летит только по диагонали)<byte value="xd"/>
по-прежнему приходят в окне. Законченная гонка остается на экране<byte value="xd"/>
две секунды, а потом снова появляется окно новой гонки.</source>
        <translation>Pace<byte value="xd"/>
====<byte value="xd"/>
&quot;Classic&quot; is the game as it has always been: after every move you<byte value="xd"/>
wait a second for the next turn, and every hit and elimination is<byte value="xd"/>
told in a box that waits for an OK.<byte value="xd"/>
&quot;Quick&quot;: the pause between moves and an explosion last 0.3 seconds,<byte value="xd"/>
shells, rockets and the pig fly twice as fast, and a computer acts<byte value="xd"/>
in a quarter of a second. The messages about hits, eliminations,<byte value="xd"/>
misses and the winner wait for no OK: they come up in the status<byte value="xd"/>
line and in the list &quot;Race messages&quot; under the weapons button, with<byte value="xd"/>
the round&apos;s number, the newest at the bottom.<byte value="xd"/>
Questions (ESC, leaving the race) and refusals (you cannot shoot<byte value="xd"/>
yourself, a rocket flies only on the diagonals) still come in a box.<byte value="xd"/>
A finished race stays on the screen for two seconds, and then the<byte value="xd"/>
new-race window comes back.</translation>
    </message>
    <message>
        <source>Свин<byte value="xd"/>
-----------------<byte value="xd"/>
Отнимает жизней: 4<byte value="xd"/>
Выпускается в любом направлении на две клетки от игрока и бегает<byte value="xd"/>
сам по себе как попало. Взрывается рядом с любым игроком, даже с<byte value="xd"/>
хозяином. За краем поля пропадает, а через 30 секунд (в быстром<byte value="xd"/>
темпе - через 15) уходит сам.</source>
        <translation>Pig<byte value="xd"/>
-----------------<byte value="xd"/>
Lives taken: 4<byte value="xd"/>
Let loose two cells away from the player in any direction, it runs<byte value="xd"/>
about as it pleases. It explodes next to any player, its owner too.<byte value="xd"/>
It is lost beyond the edge of the board, and leaves by itself after<byte value="xd"/>
30 seconds (15 at the quick pace).</translation>
    </message>
    <message>
        <source>Уровень компьютера<byte value="xd"/>
==================<byte value="xd"/>
&quot;Уровень компьютера&quot; в окне новой гонки задает, как играют все<byte value="xd"/>
компьютеры гонки. &quot;Новичок&quot; замечает не каждый выстрел и иногда<byte value="xd"/>
не успевает затормозить у края. &quot;Любитель&quot; видит все выстрелы и<byte value="xd"/>
обходит мины. &quot;Мастер&quot; думает и об ответе соперников: держится<byte value="xd"/>
вне их выстрелов и бьет туда, куда они не успеют уйти.</source>
        <translation>The computer&apos;s level<byte value="xd"/>
====================<byte value="xd"/>
&quot;Computer&apos;s level&quot; in the new-race dialog sets how every computer<byte value="xd"/>
of the race plays. &quot;Beginner&quot; misses some of its shots and now and<byte value="xd"/>
then brakes too late at the edge. &quot;Amateur&quot; sees every shot and<byte value="xd"/>
keeps clear of mines. &quot;Master&quot; also thinks of the others&apos; replies:<byte value="xd"/>
it keeps out of their line of fire and shoots where they cannot get<byte value="xd"/>
away in time.</translation>
    </message>
    <message>
        <source>Итоги и запись гонки<byte value="xd"/>
====================<byte value="xd"/>
Когда у гонки есть победитель, рядом с окном новой гонки<byte value="xd"/>
открываются &quot;Итоги гонки&quot;: поле, каким оно было в конце, таблица<byte value="xd"/>
игроков с ходами, попаданиями и потерянными жизнями и график жизней<byte value="xd"/>
по кругам. &quot;Ещё раз&quot; сразу начинает такую же гонку, &quot;Просмотреть<byte value="xd"/>
запись&quot; показывает ее снова, &quot;Сохранить запись...&quot; сохраняет ее<byte value="xd"/>
в файл. Последняя гонка всегда хранится рядом с файлом настроек.<byte value="xd"/>
Сохраненную запись открывает &quot;Просмотреть запись...&quot; в окне новой<byte value="xd"/>
гонки или в меню &quot;Гонка&quot;. Запись только показывается: ее можно<byte value="xd"/>
остановить, пройти по шагу, ускорить и промотать в конец.</source>
        <translation>Results and replays<byte value="xd"/>
===================<byte value="xd"/>
When a race has a winner, &quot;Race results&quot; opens beside the new-race<byte value="xd"/>
dialog: the board as it was at the end, a table of the players with<byte value="xd"/>
their moves, hits and lives lost, and a chart of their lives round<byte value="xd"/>
by round. &quot;Once more&quot; starts the same race at once, &quot;Watch a<byte value="xd"/>
replay&quot; shows it again, and &quot;Save the log...&quot; saves it to a file.<byte value="xd"/>
The last race is always kept beside the settings file.<byte value="xd"/>
A saved log opens with &quot;Watch a replay...&quot; in the new-race dialog<byte value="xd"/>
or in the &quot;Race&quot; menu. A replay is only watched: you can pause it,<byte value="xd"/>
step through it, speed it up and skip to the end.</translation>
    </message>
    <message>
        <source>Сетевая гонка<byte value="xd"/>
=============<byte value="xd"/>
Друзья за другими компьютерами могут занять места в гонке.<byte value="xd"/>
Настройте гонку как обычно и нажмите &quot;Сетевая гонка...&quot;.<byte value="xd"/>
&quot;Создать гонку&quot; - на компьютере ведущего: окно показывает порт,<byte value="xd"/>
код гонки и адреса этого компьютера; сообщите друзьям адрес и код.<byte value="xd"/>
Места, которые не ваши и не компьютера, ждут игроков; &quot;Начать<byte value="xd"/>
гонку&quot; запускает гонку, когда все места заняты.<byte value="xd"/>
&quot;Присоединиться&quot; - на компьютере друга: введите адрес ведущего,<byte value="xd"/>
код гонки и свое имя.<byte value="xd"/>
Каждый ходит за свои места на своем компьютере, а сообщения гонки<byte value="xd"/>
не ждут OK. Если игрок отключился, через 15 секунд за него играет<byte value="xd"/>
компьютер, пока он не вернется с тем же именем и кодом. ESC у друга<byte value="xd"/>
выводит его из гонки, у ведущего - прекращает гонку для всех.<byte value="xd"/>
Вне домашней сети играйте через SSH-туннель или VPN.</source>
        <translation>A race over the network<byte value="xd"/>
=======================<byte value="xd"/>
Friends at other computers can take seats in a race. Set the race<byte value="xd"/>
up as usual and press &quot;Network race...&quot;.<byte value="xd"/>
&quot;Host a race&quot;, on the host&apos;s computer: the window shows the port,<byte value="xd"/>
the race&apos;s code and this computer&apos;s addresses; tell your friends an<byte value="xd"/>
address and the code. Seats neither yours nor a computer&apos;s wait for<byte value="xd"/>
players; &quot;Start the race&quot; starts it once every seat is taken.<byte value="xd"/>
&quot;Join&quot;, on a friend&apos;s computer: type the host&apos;s address, the race&apos;s<byte value="xd"/>
code and your name.<byte value="xd"/>
Everybody plays his own seats at his own computer, and the race&apos;s<byte value="xd"/>
messages do not wait for OK. If a player drops out, after 15 seconds<byte value="xd"/>
the computer plays for him until he comes back with the same name<byte value="xd"/>
and code. ESC on a friend&apos;s computer takes him out of the race; on<byte value="xd"/>
the host&apos;s it ends the race for everybody.<byte value="xd"/>
Beyond your home network, play through an SSH tunnel or a VPN.</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>Бузилки Сшибайка: справка</source>
        <translation>Buzilki Knockout: help</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ui::HostSession</name>
    <message>
        <source>Не удалось открыть порт %1: %2</source>
        <translation>Could not open the port %1: %2</translation>
    </message>
</context>
<context>
    <name>ui::JoinSession</name>
    <message>
        <source>Подключение к %1...</source>
        <translation>Connecting to %1...</translation>
    </message>
    <message>
        <source>Не удалось подключиться к %1: нет ответа.</source>
        <translation>Could not connect to %1: no answer.</translation>
    </message>
    <message>
        <source>Вы в гонке, место %1. Ждём, когда ведущий её начнёт.</source>
        <translation>You are in the race, seat %1. Waiting for the host to start it.</translation>
    </message>
    <message>
        <source>Ведущий отказал: %1</source>
        <translation>The host said no: %1</translation>
    </message>
    <message>
        <source>Гонка идёт.</source>
        <translation>The race is on.</translation>
    </message>
    <message>
        <source>Ведущий закрыл гонку.</source>
        <translation>The host has closed the race.</translation>
    </message>
    <message>
        <source>Ведущий прекратил гонку.</source>
        <translation>The host has stopped the race.</translation>
    </message>
    <message>
        <source>Не удалось подключиться к %1: %2</source>
        <translation>Could not connect to %1: %2</translation>
    </message>
    <message>
        <source>Связь с ведущим гонки потеряна. Гонка окончена.</source>
        <translation>The connection to the host is lost. The race is over.</translation>
    </message>
    <message>
        <source>Гонка окончена.</source>
        <translation>The race is over.</translation>
    </message>
    <message>
        <source>Выйти из сетевой гонки?</source>
        <translation>Leave the network race?</translation>
    </message>
</context>
<context>
    <name>ui::LivesChart</name>
    <message>
        <source>Жизни игроков по кругам</source>
        <translation>The players&apos; lives round by round</translation>
    </message>
    <message>
        <source>начало</source>
        <translation>start</translation>
    </message>
    <message>
        <source>конец</source>
        <translation>end</translation>
    </message>
    <message>
        <source>Круги: </source>
        <translation>Rounds: </translation>
    </message>
</context>
<context>
    <name>ui::NetRace</name>
    <message>
        <source>127.0.0.1 (только этот компьютер)</source>
        <translation>127.0.0.1 (this computer only)</translation>
    </message>
    <message>
        <source>%1 (ведущий)</source>
        <translation>%1 (host)</translation>
    </message>
    <message>
        <source>ждём игрока</source>
        <translation>waiting for a player</translation>
    </message>
    <message>
        <source>ждём игрока %1</source>
        <translation>waiting for %1</translation>
    </message>
    <message>
        <source>%1 (компьютер)</source>
        <translation>%1 (computer)</translation>
    </message>
    <message>
        <source>%1 (нет связи)</source>
        <translation>%1 (no connection)</translation>
    </message>
    <message>
        <source>Место %1: %2</source>
        <translation>Seat %1: %2</translation>
    </message>
    <message>
        <source>Все места заняты: можно начинать.</source>
        <translation>Every seat is taken: the race can start.</translation>
    </message>
    <message>
        <source>Ждём игроков: порт %1. Назовите им адрес и код гонки.</source>
        <translation>Waiting for players, port %1: tell them the address and the code.</translation>
    </message>
    <message>
        <source>Адрес «%1» не подходит: нужно имя или адрес компьютера, а после двоеточия можно порт.</source>
        <translation>The address “%1” will not do: give a computer’s name or address, and a port after a colon if you like.</translation>
    </message>
    <message>
        <source>Код гонки — шесть цифр.</source>
        <translation>The race code is six digits.</translation>
    </message>
    <message>
        <source>Нужно имя игрока.</source>
        <translation>A player name is needed.</translation>
    </message>
</context>
<context>
    <name>ui::NetRaceWindow</name>
    <message>
        <source>Сетевая гонка</source>
        <translation>Network race</translation>
    </message>
    <message>
        <source>Создать гонку</source>
        <translation>Host a race</translation>
    </message>
    <message>
        <source>Присоединиться</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Код гонки</source>
        <translation>Race code</translation>
    </message>
    <message>
        <source>Код гонки:</source>
        <translation>Race code:</translation>
    </message>
    <message>
        <source>Адреса этого компьютера</source>
        <translation>This computer’s addresses</translation>
    </message>
    <message>
        <source>Адреса этого компьютера:</source>
        <translation>This computer’s addresses:</translation>
    </message>
    <message>
        <source>Продолжить прерванную гонку</source>
        <translation>Go on with the race that was broken off</translation>
    </message>
    <message>
        <source>Места</source>
        <translation>Seats</translation>
    </message>
    <message>
        <source>Места:</source>
        <translation>Seats:</translation>
    </message>
    <message>
        <source>Отдать место компьютеру</source>
        <translation>Give the seat to the computer</translation>
    </message>
    <message>
        <source>Состояние гонки</source>
        <translation>State of the race</translation>
    </message>
    <message>
        <source>Начать гонку</source>
        <translation>Start the race</translation>
    </message>
    <message>
        <source>192.168.1.5 или имя:порт</source>
        <translation>192.168.1.5 or name:port</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Состояние подключения</source>
        <translation>State of the connection</translation>
    </message>
    <message>
        <source>Игроки гонки</source>
        <translation>Players in the race</translation>
    </message>
    <message>
        <source>Игроки гонки:</source>
        <translation>Players in the race:</translation>
    </message>
</context>
<context>
    <name>ui::NewRaceDialog</name>
    <message>
        <source>Бузилки™</source>
        <translation>Buzilki™</translation>
    </message>
    <message>
        <source>Сшибайка</source>
        <translation>Knockout</translation>
    </message>
    <message>
        <source>Выпуск</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Билд %1</source>
        <translation>Build %1</translation>
    </message>
    <message>
        <source>Выпуск: %1</source>
        <translation>Released: %1</translation>
    </message>
    <message>
        <source>Выберите количество игроков и их имена:</source>
        <translation>Choose how many play, and their names:</translation>
    </message>
    <message>
        <source>2 игрока</source>
        <translation>2 players</translation>
    </message>
    <message>
        <source>3 игрока</source>
        <translation>3 players</translation>
    </message>
    <message>
        <source>4 игрока</source>
        <translation>4 players</translation>
    </message>
    <message>
        <source>5 игроков</source>
        <translation>5 players</translation>
    </message>
    <message>
        <source>6 игроков</source>
        <translation>6 players</translation>
    </message>
    <message>
        <source>7 игроков</source>
        <translation>7 players</translation>
    </message>
    <message>
        <source>8 игроков</source>
        <translation>8 players</translation>
    </message>
    <message>
        <source>Имя игрока %1</source>
        <translation>Name of player %1</translation>
    </message>
    <message>
        <source>Компьютер:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>Компьютер %1</source>
        <translation>Computer %1</translation>
    </message>
    <message>
        <source>За игрока #%1 играет компьютер</source>
        <translation>The computer plays player #%1</translation>
    </message>
    <message>
        <source>Уровень компьютера:</source>
        <translation>Computer&apos;s level:</translation>
    </message>
    <message>
        <source>Новичок</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Уровень компьютера</source>
        <translation>Computer&apos;s level</translation>
    </message>
    <message>
        <source>Как хорошо играют все места компьютера</source>
        <translation>How well every seat of the computer plays</translation>
    </message>
    <message>
        <source>Темп игры:</source>
        <translation>Pace:</translation>
    </message>
    <message>
        <source>Классический</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Быстрый</source>
        <translation>Quick</translation>
    </message>
    <message>
        <source>Темп игры</source>
        <translation>Pace</translation>
    </message>
    <message>
        <source>Быстрый темп: короткие паузы, снаряды и свин вдвое быстрее, сообщения идут в список гонки и не ждут ответа</source>
        <translation>The quick pace: short pauses, shells and the pig twice as fast, and the messages go to the race&apos;s list and wait for no answer</translation>
    </message>
    <message>
        <source>Параметры карты:</source>
        <translation>The board:</translation>
    </message>
    <message>
        <source>Количество строк:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>Количество столбцов:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>Поле на весь экран</source>
        <translation>Full-screen board</translation>
    </message>
    <message>
        <source>Увеличивает поля на весь экран</source>
        <translation>Makes the board as large as the screen</translation>
    </message>
    <message>
        <source>Масштаб поля:</source>
        <translation>Board scale:</translation>
    </message>
    <message>
        <source>Масштаб поля</source>
        <translation>Board scale</translation>
    </message>
    <message>
        <source>Во сколько раз крупнее рисуется поле</source>
        <translation>How many times larger the board is drawn</translation>
    </message>
    <message>
        <source>Параметры игры:</source>
        <translation>The game:</translation>
    </message>
    <message>
        <source>Включить прикольные выражения</source>
        <translation>Funny phrases</translation>
    </message>
    <message>
        <source>Показывает прикольные выражения при выбывании игрока</source>
        <translation>Shows a funny phrase when a player is knocked out</translation>
    </message>
    <message>
        <source>Расставить игроков вручную </source>
        <translation>Place the players by hand</translation>
    </message>
    <message>
        <source>Расставляет игроков на карте вручную</source>
        <translation>The players choose where on the board they start</translation>
    </message>
    <message>
        <source>Включить систему наведения</source>
        <translation>Guidance system</translation>
    </message>
    <message>
        <source>(Рекомендуется) Выводит окрестность хода игрока, облегчает жизнь игрокам.</source>
        <translation>(Recommended) Shows the nodes a player&apos;s move can end on: an easier life for the players.</translation>
    </message>
    <message>
        <source>Включить звук</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Проигрывание tada.wav (в текущей директории) победившему игроку</source>
        <translation>Plays tada.wav (in the current folder) for the winner</translation>
    </message>
    <message>
        <source>Выводить дополнительные сообщения</source>
        <translation>Extra messages</translation>
    </message>
    <message>
        <source>Вывод дополнительных сообщений и подтверждений.</source>
        <translation>Extra messages and confirmations.</translation>
    </message>
    <message>
        <source>Включить магнитное поле</source>
        <translation>Magnetic field</translation>
    </message>
    <message>
        <source>Делает игру прикольнее. Что это такое, читайте в справке</source>
        <translation>Makes the game more fun. What it is, the help tells</translation>
    </message>
    <message>
        <source>Дополнительно</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Просмотреть запись...</source>
        <translation>Watch a replay...</translation>
    </message>
    <message>
        <source>Посмотреть записанную гонку</source>
        <translation>Watch a recorded race</translation>
    </message>
    <message>
        <source>Перед запуском игры убедитесь, что режим NumLock включен. Читайте справку!</source>
        <translation>Make sure NumLock is on before the game starts. Read the help!</translation>
    </message>
    <message>
        <source>Новая гонка!</source>
        <translation>New race!</translation>
    </message>
    <message>
        <source>Запуск новой гонки с выбранными параметрами</source>
        <translation>Starts a new race with the settings chosen</translation>
    </message>
    <message>
        <source>Загрузить гонку...</source>
        <translation>Load race...</translation>
    </message>
    <message>
        <source>Загрузить сохраненную гонку</source>
        <translation>Loads a saved race</translation>
    </message>
    <message>
        <source>?  Помощь</source>
        <translation>?  Help</translation>
    </message>
    <message>
        <source>Открывает помощь</source>
        <translation>Opens the help</translation>
    </message>
    <message>
        <source>X  Выход</source>
        <translation>X  Quit</translation>
    </message>
    <message>
        <source>Покинуть игру</source>
        <translation>Leaves the game</translation>
    </message>
    <message>
        <source>Сетевая гонка...</source>
        <translation>Network race...</translation>
    </message>
    <message>
        <source>Гонка с друзьями за другими компьютерами</source>
        <translation>A race with friends at other computers</translation>
    </message>
</context>
<context>
    <name>ui::ReplayWindow</name>
    <message>
        <source>Поле записи</source>
        <translation>Replayed board</translation>
    </message>
    <message>
        <source>Последнее сообщение</source>
        <translation>Last message</translation>
    </message>
    <message>
        <source>Запись гонки</source>
        <translation>Race replay</translation>
    </message>
    <message>
        <source>Текущий игрок:</source>
        <translation>Current player:</translation>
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
        <source>Просмотр</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Одно событие гонки</source>
        <translation>One event of the race</translation>
    </message>
    <message>
        <source>В конец</source>
        <translation>To the end</translation>
    </message>
    <message>
        <source>Сразу к концу гонки</source>
        <translation>Straight to the end of the race</translation>
    </message>
    <message>
        <source>Скорость:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Скорость ×%1</source>
        <translation>Speed ×%1</translation>
    </message>
    <message>
        <source>Сообщения гонки:</source>
        <translation>Race messages:</translation>
    </message>
    <message>
        <source>Сообщения гонки</source>
        <translation>Race messages</translation>
    </message>
    <message>
        <source>Событие %1</source>
        <translation>Event %1</translation>
    </message>
    <message>
        <source>Сообщение: %1</source>
        <translation>Message: %1</translation>
    </message>
    <message>
        <source>Событие %1 из %2</source>
        <translation>Event %1 of %2</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>ui::ResultsFlow</name>
    <message>
        <source>Записи гонок Бузилок (*%1)</source>
        <translation>Buzilki race logs (*%1)</translation>
    </message>
    <message>
        <source>Сначала закончите текущую гонку</source>
        <translation>Finish the race in progress first</translation>
    </message>
    <message>
        <source>Сохранить запись</source>
        <translation>Save the race log</translation>
    </message>
    <message>
        <source>гонка %1%2</source>
        <translation>race %1%2</translation>
    </message>
    <message>
        <source>Файл %1 уже есть. Заменить его?</source>
        <translation>The file %1 is there already. Replace it?</translation>
    </message>
    <message>
        <source>Запись гонки сохранена в файл %1</source>
        <translation>The race log is saved to the file %1</translation>
    </message>
    <message>
        <source>Просмотреть запись</source>
        <translation>Watch a replay</translation>
    </message>
    <message>
        <source>Просмотр записи гонки</source>
        <translation>Race replay</translation>
    </message>
    <message>
        <source>Просмотр записи гонки: %1</source>
        <translation>Race replay: %1</translation>
    </message>
</context>
<context>
    <name>ui::ResultsWindow</name>
    <message>
        <source>ружьё</source>
        <translation>gun</translation>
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
        <source>таран</source>
        <translation>ram</translation>
    </message>
    <message>
        <source>край</source>
        <translation>edge</translation>
    </message>
    <message>
        <source>снаряд</source>
        <translation>shell</translation>
    </message>
    <message>
        <source>победил</source>
        <translation>won</translation>
    </message>
    <message>
        <source>в игре</source>
        <translation>still racing</translation>
    </message>
    <message>
        <source>выбыл</source>
        <translation>out</translation>
    </message>
    <message>
        <source>%1 (свой)</source>
        <translation>%1 (his own)</translation>
    </message>
    <message>
        <source>Победил игрок %1</source>
        <translation>%1 won</translation>
    </message>
    <message>
        <source>Победителя нет: последние игроки выбыли разом</source>
        <translation>No winner: the last players went out at once</translation>
    </message>
    <message>
        <source>Гонка прервана, победителя нет</source>
        <translation>The race was stopped, no winner</translation>
    </message>
    <message>
        <source>Гонка оставлена ради сохранённой, победителя нет</source>
        <translation>The race was left for a saved one, no winner</translation>
    </message>
    <message>
        <source>Запись обрывается до конца гонки</source>
        <translation>The log breaks off before the race ends</translation>
    </message>
    <message>
        <source>Итоги гонки</source>
        <translation>Race results</translation>
    </message>
    <message>
        <source>Сыграно кругов: %1, ходов: %2</source>
        <translation>Rounds played: %1, moves: %2</translation>
    </message>
    <message>
        <source>Игроки гонки</source>
        <translation>The race&apos;s players</translation>
    </message>
    <message>
        <source>Поле в конце гонки</source>
        <translation>The board as the race ended</translation>
    </message>
    <message>
        <source>Поле в конце гонки:</source>
        <translation>The board as the race ended:</translation>
    </message>
    <message>
        <source>Жизни по кругам:</source>
        <translation>Lives round by round:</translation>
    </message>
    <message>
        <source>Ещё раз</source>
        <translation>Once more</translation>
    </message>
    <message>
        <source>Новая гонка с теми же игроками и настройками</source>
        <translation>A new race with the same players and settings</translation>
    </message>
    <message>
        <source>Просмотреть запись</source>
        <translation>Watch the replay</translation>
    </message>
    <message>
        <source>Посмотреть эту гонку ещё раз с начала</source>
        <translation>Watch this race again from the start</translation>
    </message>
    <message>
        <source>Сохранить запись...</source>
        <translation>Save the log...</translation>
    </message>
    <message>
        <source>Записать гонку в файл, чтобы посмотреть её потом</source>
        <translation>Write the race to a file to watch it later</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Место</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Играл</source>
        <translation>Played by</translation>
    </message>
    <message>
        <source>Человек или компьютер</source>
        <translation>A person or the computer</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Победил, в игре или чем выбит и кем</source>
        <translation>Won, still racing, or what knocked him out and whose it was</translation>
    </message>
    <message>
        <source>Жизни</source>
        <translation>Lives</translation>
    </message>
    <message>
        <source>Жизней осталось</source>
        <translation>Lives left</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Сделано ходов</source>
        <translation>Moves made</translation>
    </message>
    <message>
        <source>Попадания: %1</source>
        <translation>Hits: %1</translation>
    </message>
    <message>
        <source>Сколько других игроков забил тараном</source>
        <translation>How many other players he rammed out</translation>
    </message>
    <message>
        <source>Сколько раз попал в других: %1</source>
        <translation>How often he hit the others: %1</translation>
    </message>
    <message>
        <source>Потеряно жизней: %1</source>
        <translation>Lives lost: %1</translation>
    </message>
    <message>
        <source>Сколько жизней отнял %1</source>
        <translation>How many lives the %1 took</translation>
    </message>
    <message>
        <source>Попадания</source>
        <translation>Hits</translation>
    </message>
    <message>
        <source>Потеряно жизней</source>
        <translation>Lives lost</translation>
    </message>
    <message>
        <source>компьютер</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>человек</source>
        <translation>person</translation>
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
    <name>ui::SplashWindow</name>
    <message>
        <source>Выпуск: </source>
        <translation>Released: </translation>
    </message>
    <message>
        <source>Основано в 1999 г.</source>
        <translation>Founded in 1999</translation>
    </message>
    <message>
        <source>Придумано и сделано в Krelvox</source>
        <translation>Dreamt up and made at Krelvox</translation>
    </message>
    <message>
        <source>Бузилки™</source>
        <translation>Buzilki™</translation>
    </message>
    <message>
        <source>Сшибайка</source>
        <translation>Knockout</translation>
    </message>
    <message>
        <source>V%1. Билд %2 beta</source>
        <translation>V%1. Build %2 beta</translation>
    </message>
    <message>
        <source>для Windows 9x</source>
        <translation>for Windows 9x</translation>
    </message>
    <message>
        <source>Предупреждение: обо всех глюках и проблемах сообщайте в корпорацию Krelvox(R).</source>
        <translation>Warning: report every glitch and problem to the Krelvox(R) corporation.</translation>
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
