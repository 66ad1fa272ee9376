<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Redactar un correo en la aplicación de correo predeterminada</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Abrir el sitio web de la aplicación en el navegador predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>FieldLengthGuard</name>
    <message>
        <source>Too long for a number: a field takes at most %1 characters.</source>
        <translation>Demasiado largo para un número: un campo admite como máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>% of</source>
        <translation>% de</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>What is</source>
        <translation>El</translation>
    </message>
    <message>
        <source>Click on a result to copy to clipboard:</source>
        <translation>Pulse en un resultado para copiarlo en el portapapeles:</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>The amount: the percent of the value</source>
        <translation>El importe: el porcentaje del valor</translation>
    </message>
    <message>
        <source>The value increased by the amount</source>
        <translation>El valor aumentado en el importe</translation>
    </message>
    <message>
        <source>The value decreased by the amount</source>
        <translation>El valor disminuido en el importe</translation>
    </message>
    <message>
        <source>The application Calculator.app does not exist in the folder %1</source>
        <translation>La aplicación Calculator.app no existe en la carpeta %1</translation>
    </message>
    <message>
        <source>Unable to launch Calculator application (error %1)</source>
        <translation>No se pudo iniciar la calculadora (error %1)</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Launch Calculator app</source>
        <translation>Abrir la calculadora</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>User manual</source>
        <translation>Manual de usuario</translation>
    </message>
</context>
<context>
    <name>NotifyWindow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ResultLabel</name>
    <message>
        <source>Copies the number to the clipboard</source>
        <translation>Copia el número en el portapapeles</translation>
    </message>
</context>
</TS>
